/*
 * Tests rays against planes and against boxes that stand in a node's space. `Raycast` walks the
 * world's roster of live colliders, asks each for the distance at which the ray enters it and
 * keeps the smallest. `BoxCollider::Distance` takes the ray into the node's space, where the box
 * is aligned with the axes.
 */
#include "Engine/Scene/Collider.h"

#include <cmath>
#include <limits>

namespace Ember {
namespace {

constexpr float Parallel = 1e-7f;
constexpr float Infinity = std::numeric_limits<float>::infinity();

} // namespace

std::optional<Vec3> Ray::HitPlane(Vec3 pointOnPlane, Vec3 normal) const {
    const float approach = glm::dot(Direction, normal);
    if (std::abs(approach) < Parallel)
        return std::nullopt;
    const float distance = glm::dot(pointOnPlane - Origin, normal) / approach;
    // A plane through the ray's own origin gives 0 and counts as missed.
    return distance > 0.0f ? std::optional(At(distance)) : std::nullopt;
}

std::optional<float> BoxCollider::Distance(const Ray& ray) const {
    // The direction is not normalised again in the box's space, so distances stay those of the world.
    const Mat4 toLocal = glm::inverse(GetNode().WorldMatrix());
    const Vec3 origin = Vec3(toLocal * Vec4(ray.Origin, 1.0f)) - Centre;
    const Vec3 direction = toLocal * Vec4(ray.Direction, 0.0f);

    // The ray is inside the box from its latest entry on an axis to its earliest exit. With size 2
    // about the origin, a ray from (-5, 0, 0) along +x gets 4 and 6 on x and no limit from y and
    // z, so the answer is 4.
    float enters = -Infinity;
    float leaves = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float half = Size[axis] / 2.0f;
        // Such a ray never crosses this pair of faces: it lies between them all along or misses
        // the box.
        if (std::abs(direction[axis]) < Parallel) {
            if (std::abs(origin[axis]) > half)
                return std::nullopt;
            continue;
        }
        const float first = (-half - origin[axis]) / direction[axis];
        const float second = (half - origin[axis]) / direction[axis];
        enters = std::max(enters, std::min(first, second));
        leaves = std::min(leaves, std::max(first, second));
    }
    return enters >= 0.0f && enters <= leaves ? std::optional(enters) : std::nullopt;
}

std::optional<RayHit> Raycast(World& world, const Ray& ray, LayerMask mask) {
    std::optional<RayHit> hit;
    float nearest = Infinity;
    for (BoxCollider* collider : world.System<Roster<BoxCollider>>().Members) {
        if (!(mask & MaskOf(collider->GetNode().Layer())))
            continue;
        // A miss becomes infinity, which is never less than `nearest`; of equal distances the
        // earlier member wins.
        if (const float distance = collider->Distance(ray).value_or(Infinity); distance < nearest) {
            nearest = distance;
            hit = RayHit{collider, ray.At(distance)};
        }
    }
    return hit;
}

} // namespace Ember

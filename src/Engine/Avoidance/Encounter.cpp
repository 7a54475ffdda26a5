#include "Engine/Avoidance/Encounter.h"

#include <cmath>

namespace Ember {
namespace {

Vec2 DirectionOr(Vec2 vector, Vec2 fallback) {
    const float length = glm::length(vector);
    return length > 1e-6f ? vector / length : fallback;
}

// The relative velocities that end in a touch within time T are the discs of centre Offset / t and radius Reach / t
// for all t up to T: a cone around Offset whose tip is rounded off by the disc of T. This is the outward normal of
// that shape at the point of its outline nearest to the closing velocity.
Vec2 OutwardNormal(const Encounter& encounter, Vec2 closing, float time, bool overlapping) {
    const Vec2 fromTip = DirectionOr(closing - encounter.Offset / time, encounter.Tiebreak);
    if (overlapping)
        return fromTip;

    const float distance = glm::length(encounter.Offset);
    const Vec2 axis = encounter.Offset / distance;
    const float sine = encounter.Reach / distance; // of the cone's half angle
    // The normals of the rounded tip lean back along the axis by more than those of the two flanks.
    if (glm::dot(fromTip, axis) < -sine)
        return fromTip;

    const Vec2 left(-axis.y, axis.x);
    const float cosine = std::sqrt(std::max(0.0f, 1.0f - sine * sine));
    return (glm::dot(closing, left) > 0.0f ? left : -left) * cosine - axis * sine;
}

} // namespace

Avoidance AvoidanceOf(const Encounter& encounter, float horizon, float timeStep) {
    const bool overlapping = glm::dot(encounter.Offset, encounter.Offset) <= encounter.Reach * encounter.Reach;
    const float time = overlapping ? timeStep : horizon;
    const Vec2 closing = encounter.OwnVelocity - encounter.OtherVelocity;
    const Vec2 normal = OutwardNormal(encounter, closing, time, overlapping);

    // Tip and flanks alike touch the disc of T, so the outline's tangent is that disc's tangent with this normal.
    const float tangent = (glm::dot(normal, encounter.Offset) + encounter.Reach) / time;
    return {normal, tangent - glm::dot(normal, closing)};
}

} // namespace Ember

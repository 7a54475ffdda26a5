#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Render/Layer.h"
#include "Engine/Scene/Roster.h"

#include <optional>

namespace Ember {

struct Ray {
    Vec3 Origin;
    Vec3 Direction; // of length 1

    Vec3 At(float distance) const { return Origin + Direction * distance; }
    /// Where it meets a plane; nothing when it runs parallel to it or away from it.
    std::optional<Vec3> HitPlane(Vec3 pointOnPlane, Vec3 normal) const;
};

/// A box that rays can hit, in its node's space and layer.
class BoxCollider : public Enrolled<BoxCollider> {
public:
    BoxCollider(Node& node, Vec3 size, Vec3 centre = {}) : Enrolled(node), Size(size), Centre(centre) {}

    /// How far along the ray the box begins. A ray that starts inside misses it.
    std::optional<float> Distance(const Ray& ray) const;

    Vec3 Size;
    Vec3 Centre;
};

struct RayHit {
    BoxCollider* Collider;
    Vec3 Point;
};

/// The nearest live collider on the ray.
std::optional<RayHit> Raycast(World& world, const Ray& ray, LayerMask mask = AllLayers);

} // namespace Ember

#pragma once

#include "Engine/Base/Math.h"

#include <array>
#include <cstddef>

namespace Ember {

/// The velocities v with dot(Normal, v) >= Offset. Normal has length 1.
struct HalfPlane {
    Vec2 Normal{0.0f};
    float Offset = 0.0f;

    /// How far a velocity lies outside; 0 or less when it is inside.
    float Violation(Vec2 velocity) const { return Offset - glm::dot(Normal, velocity); }
};

/// The velocities open to one agent: the disc of its top speed, cut by one half-plane per neighbour.
class VelocityRegion {
public:
    static constexpr std::size_t Capacity = 16;

    explicit VelocityRegion(float maxSpeed) : _maxSpeed(maxSpeed) {}

    /// At most Capacity times.
    void Cut(const HalfPlane& plane) { _planes[_count++].Plane = plane; }

    /// The velocity of the region nearest to the wish. In a crush the region is empty; all half-planes then give way
    /// by the same margin, about the smallest that leaves a velocity.
    Vec2 NearestTo(Vec2 wish) const;

private:
    bool TryProject(Vec2 wish, float margin, Vec2& result) const;
    bool TryProjectOnEdge(std::size_t edge, Vec2 wish, float margin, Vec2& result) const;

    // Left unset until a cut fills it: every walker makes a region in every step, and most use a few of the slots.
    union Slot {
        Slot() {}
        HalfPlane Plane;
    };

    std::array<Slot, Capacity> _planes;
    std::size_t _count = 0;
    float _maxSpeed;
};

} // namespace Ember

#include "Engine/Avoidance/VelocityRegion.h"

#include <algorithm>
#include <cmath>

namespace Ember {
namespace {

// Sine of the angle below which two edges count as parallel.
constexpr float ParallelSine = 1e-5f;
// The margin of a crush is found to 1/32 of the worst violation, which no eye can tell from the exact one.
constexpr int MarginHalvings = 5;

} // namespace

Vec2 VelocityRegion::NearestTo(Vec2 wish) const {
    Vec2 best(0.0f);
    if (TryProject(wish, 0.0f, best))
        return best;

    // Standing still is within the speed limit, so its worst violation is a margin that is known to work.
    best = Vec2(0.0f);
    float enough = 0.0f;
    for (std::size_t i = 0; i < _count; ++i)
        enough = std::max(enough, _planes[i].Plane.Offset);

    float tooSmall = 0.0f;
    for (int i = 0; i < MarginHalvings; ++i) {
        const float margin = 0.5f * (tooSmall + enough);
        if (Vec2 candidate; TryProject(wish, margin, candidate)) {
            best = candidate;
            enough = margin;
        } else {
            tooSmall = margin;
        }
    }
    return best;
}

// The region is convex: when one more half-plane excludes the nearest point so far, the new one lies on its edge.
bool VelocityRegion::TryProject(Vec2 wish, float margin, Vec2& result) const {
    const float speedSquared = glm::dot(wish, wish);
    result = speedSquared > _maxSpeed * _maxSpeed ? wish * (_maxSpeed / std::sqrt(speedSquared)) : wish;
    for (std::size_t i = 0; i < _count; ++i) {
        if (_planes[i].Plane.Violation(result) > margin && !TryProjectOnEdge(i, wish, margin, result))
            return false;
    }
    return true;
}

// The edge is foot + t * along. The speed disc and the earlier half-planes each narrow the range of t.
bool VelocityRegion::TryProjectOnEdge(std::size_t edge, Vec2 wish, float margin, Vec2& result) const {
    const Vec2 normal = _planes[edge].Plane.Normal;
    const float offset = _planes[edge].Plane.Offset - margin;
    if (offset > _maxSpeed)
        return false;

    const Vec2 foot = normal * offset;
    const Vec2 along(-normal.y, normal.x);
    float high = std::sqrt(std::max(0.0f, _maxSpeed * _maxSpeed - offset * offset));
    float low = -high;
    for (std::size_t i = 0; i < edge; ++i) {
        const float slope = glm::dot(_planes[i].Plane.Normal, along);
        const float needed = _planes[i].Plane.Violation(foot) - margin;
        if (slope > ParallelSine)
            low = std::max(low, needed / slope);
        else if (slope < -ParallelSine)
            high = std::min(high, needed / slope);
        else if (needed > 0.0f)
            return false;
    }
    if (low > high)
        return false;

    result = foot + along * std::clamp(glm::dot(wish, along), low, high);
    return true;
}

} // namespace Ember

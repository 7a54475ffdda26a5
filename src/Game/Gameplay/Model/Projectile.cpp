/*
 * Flies a projectile along a parabola laid over the straight line from start to target. Flight
 * time follows from ground distance and speed; position and direction are then computed from
 * elapsed time alone. UpdateTime advances that time and hands the new pose to the view.
 */
#include "Game/Gameplay/Model/Projectile.h"

#include <algorithm>

namespace Ember {
namespace {

constexpr float ShortestFlight = 0.1f;

} // namespace

ProjectileTrajectory::ProjectileTrajectory(Vec3 start, Vec3 target, float maxHeight, float speed, float arcIntensity)
    : StartPosition(start), TargetPosition(target), MaxHeight(maxHeight), ArcIntensity(arcIntensity) {
    CalculateTrajectory(speed);
}

Vec3 ProjectileTrajectory::GetPositionAtTime(float time) const {
    if (time <= 0.0f)
        return StartPosition;
    if (time >= TotalTime)
        return TargetPosition;
    const float progress = time / TotalTime;
    // 4p(1 - p) is 0 at both ends and 1 halfway: with MaxHeight 2 and ArcIntensity 1, the lift at
    // p = 0.25 is 1.5.
    const float lift = 4.0f * progress * (1.0f - progress) * MaxHeight * ArcIntensity;
    return glm::mix(StartPosition, TargetPosition, progress) + Vec3(0.0f, lift, 0.0f);
}

Vec3 ProjectileTrajectory::GetDirectionAtTime(float time) const {
    const Vec3 step = GetPositionAtTime(time + 0.01f) - GetPositionAtTime(time);
    // Past the end both samples are the target, so the step is zero and cannot be normalised.
    if (glm::length(step) > 1e-5f)
        return glm::normalize(step);
    const Vec3 ground = GroundOffset();
    return glm::length(ground) > 0.0f ? glm::normalize(ground) : ground;
}

void ProjectileTrajectory::UpdateTarget(Vec3 target) {
    // Speed is not stored, so it is worked out from the old target before that is overwritten.
    const float speed = glm::length(GroundOffset()) / TotalTime;
    TargetPosition = target;
    CalculateTrajectory(speed);
}

Vec3 ProjectileTrajectory::GroundOffset() const {
    return (TargetPosition - StartPosition) * Vec3(1.0f, 0.0f, 1.0f);
}

void ProjectileTrajectory::CalculateTrajectory(float speed) {
    TotalTime = std::max(ShortestFlight, glm::length(GroundOffset()) / speed);
}

void Projectile::UpdateTime(float deltaTime) {
    CurrentTime += deltaTime;
    UpdateVisualPosition();
}

void Projectile::UpdateVisualPosition() const {
    if (View)
        View->Place(GetCurrentPosition(), GetCurrentDirection());
}

} // namespace Ember

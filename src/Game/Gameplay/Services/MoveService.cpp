/*
 * Places units and turns them about the vertical. Facing works out the rotation towards a point;
 * RotateTo approaches it within the turn limit, while InstaRotateTo takes it at once. A walking
 * step also stores the remaining gap to the target in TargetDistance.
 */
#include "Game/Gameplay/Services/MoveService.h"

#include "Game/Gameplay/Level/TimeConfig.h"
#include "Game/Gameplay/Model/Unit.h"
#include "Game/Gameplay/Presenters.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace Ember {
namespace {

constexpr float TurnRate = std::numbers::pi_v<float>; // per second
// Two rotations whose dot product is above this are the same to the eye.
constexpr float SameRotation = 0.999999f;

std::optional<Quat> Facing(const Unit& unit, Vec3 point) {
    const Vec2 ground(point.x - unit.Position.x, point.z - unit.Position.z);
    if (glm::dot(ground, ground) < 1e-10f)
        return std::nullopt;
    // The rotation halfway to a direction lies along the sum of that direction and straight ahead.
    const Vec2 half = ground + Vec2(0.0f, glm::length(ground));
    // For a point straight behind, such as (0, -2), the sum cancels to zero and cannot be
    // normalised, so the half turn is given directly.
    if (half == Vec2(0.0f))
        return Quat(0.0f, 0.0f, 1.0f, 0.0f);
    // For ground (1, 0), half is (1, 1), which gives w = y = 0.71: a quarter turn towards +X.
    return glm::normalize(Quat(half.y, 0.0f, half.x, 0.0f));
}

} // namespace

void RotateService::RotateTo(Unit& unit, Vec3 point, float timeDelta) {
    const std::optional<Quat> wanted = Facing(unit, point);
    if (!wanted)
        return;
    // A quaternion and its negative are the same rotation, so the absolute value yields the
    // shorter angle.
    const float likeness = std::abs(glm::dot(unit.Rotation, *wanted));
    // The threshold also keeps a product rounded above 1 out of acos, which would return NaN.
    const float angle = likeness > SameRotation ? 0.0f : 2.0f * std::acos(likeness);
    const float allowed = TurnRate * timeDelta;
    // Snapping within the allowance avoids dividing by an angle of 0. Otherwise a quarter turn
    // (1.57) with a delta of 0.1 allows 0.314, one fifth of the way.
    unit.Rotation = angle <= allowed ? *wanted : glm::slerp(unit.Rotation, *wanted, allowed / angle);
}

void RotateService::InstaRotateTo(Unit& unit, Vec3 point) {
    unit.Rotation = Facing(unit, point).value_or(unit.Rotation);
}

bool MoveService::MoveTo(Unit& unit, Vec3 position, const Unit& target) {
    unit.Position = position;
    _stage.PlaceUnit(unit);
    RotateService::RotateTo(unit, target.Position, _clock.GetTimeDelta());

    const float distance = glm::length(Vec2(target.Position.x - position.x, target.Position.z - position.z));
    unit.TargetDistance = distance - (unit.Stats.AttackRange + target.Radius);
    // The small tolerance keeps float rounding from leaving a unit that stopped exactly at reach
    // just outside it.
    return unit.TargetDistance <= 1e-6f * distance;
}

void MoveService::MoveTo(Unit& unit, Vec3 position, Vec3 lookAt) {
    unit.Position = position;
    RotateService::InstaRotateTo(unit, lookAt);
    _stage.PlaceUnit(unit);
}

} // namespace Ember

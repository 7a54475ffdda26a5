/*
 * Finds the opposing units that an area touches by running each unit of the level through one
 * test. GetAoeTargets picks the query for a shape, and the query turns that shape into a test on
 * the unit's offset from the centre and its body radius. Collect applies the test and fills the
 * list.
 */
#include "Game/Gameplay/Services/AOEService.h"

#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/Unit.h"

#include <algorithm>
#include <cmath>

namespace Ember {
namespace {

// Comparing squares avoids a square root. With radius 3 and body 1, an offset of (0, 0, 4) gives
// 16 <= 16 and counts.
bool InCircle(Vec3 offset, float body, float radius) {
    return glm::dot(offset, offset) <= (radius + body) * (radius + body);
}

} // namespace

template <class Test>
const std::vector<Unit*>& AOEService::Collect(UnitTeam attackers, Vec3 centre, Test covers) {
    _targets.clear();
    for (const UnitPtr& unit : _level.Units) {
        if (unit->Team != attackers && covers(unit->Position - centre, unit->Radius))
            _targets.push_back(unit.get());
    }
    return _targets;
}

const std::vector<Unit*>& AOEService::GetAoeTargets(const Unit& attacker, const HitArea& area) {
    const Vec3 centre = area.Centre.value_or(attacker.Position);
    switch (area.Shape) {
    case AOEShape::Circle:
        return GetTargetsInRadius(attacker.Team, centre, area.Radius);
    case AOEShape::Sector:
        return GetTargetsInSector(attacker.Team, centre, attacker.Rotation, area.Radius, area.Angle);
    case AOEShape::Rectangle:
        return GetTargetsInRectangle(attacker.Team, centre, attacker.Rotation, area.Width, area.Length);
    case AOEShape::None:
        break;
    }
    // The list may still hold the units of the last query.
    _targets.clear();
    return _targets;
}

const std::vector<Unit*>& AOEService::GetTargetsInRadius(UnitTeam team, Vec3 position, float radius) {
    return Collect(team, position, [&](Vec3 offset, float body) { return InCircle(offset, body, radius); });
}

const std::vector<Unit*>& AOEService::GetTargetsInSector(UnitTeam team, Vec3 position, Quat rotation, float radius,
                                                         float angleDegrees) {
    const Vec3 forward = rotation * WorldForward;
    // The sector spans half its angle to each side, and the cosine falls as the angle grows, so
    // being inside means a dot product of at least this. For 90 degrees the edge is cos 45, about
    // 0.71.
    const float edge = std::cos(glm::radians(0.5f * angleDegrees));
    return Collect(team, position, [&](Vec3 offset, float body) {
        // Rounding must not put someone straight behind outside a full turn.
        return InCircle(offset, body, radius) && offset != Vec3(0.0f) &&
               std::max(-1.0f, glm::dot(glm::normalize(offset), forward)) >= edge;
    });
}

const std::vector<Unit*>& AOEService::GetTargetsInRectangle(UnitTeam team, Vec3 position, Quat rotation, float width,
                                                            float length) {
    // Undoing the rotation puts the offset in the attacker's frame, with x sideways and z ahead,
    // so two range checks are enough. With width 2 and body 0.5, x may reach 1.5 to either side.
    const Quat toLocal = glm::inverse(rotation);
    return Collect(team, position, [&](Vec3 offset, float body) {
        const Vec3 local = toLocal * offset;
        return std::abs(local.x) <= 0.5f * width + body && std::abs(local.z) <= 0.5f * length + body;
    });
}

} // namespace Ember

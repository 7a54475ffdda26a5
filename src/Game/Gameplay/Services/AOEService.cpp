#include "Game/Gameplay/Services/AOEService.h"

#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/Unit.h"

#include <algorithm>
#include <cmath>

namespace Ember {

template <class Test>
void AOEService::Collect(UnitTeam attackers, Vec3 centre, Test covers) {
    for (const UnitPtr& unit : _level.Units) {
        if (unit->Team != attackers && covers(unit->Position - centre, unit->Radius))
            _targets.push_back(unit.get());
    }
}

const std::vector<Unit*>& AOEService::GetAoeTargets(const Unit& attacker, const HitArea& area) {
    _targets.clear();
    const Vec3 centre = area.Centre.value_or(attacker.Position);
    const auto inCircle = [&](Vec3 offset, float body) {
        return glm::dot(offset, offset) <= (area.Radius + body) * (area.Radius + body);
    };

    switch (area.Shape) {
    case AOEShape::Circle:
        Collect(attacker.Team, centre, inCircle);
        break;
    case AOEShape::Sector: {
        const Vec3 forward = attacker.Forward();
        const float edge = std::cos(glm::radians(0.5f * area.Angle));
        Collect(attacker.Team, centre, [&](Vec3 offset, float body) {
            // Rounding must not put someone straight behind outside a full turn.
            return inCircle(offset, body) && offset != Vec3(0.0f) &&
                   std::max(-1.0f, glm::dot(glm::normalize(offset), forward)) >= edge;
        });
        break;
    }
    case AOEShape::Rectangle: {
        const Quat toLocal = glm::inverse(attacker.Rotation);
        Collect(attacker.Team, centre, [&](Vec3 offset, float body) {
            const Vec3 local = toLocal * offset;
            return std::abs(local.x) <= 0.5f * area.Width + body && std::abs(local.z) <= 0.5f * area.Length + body;
        });
        break;
    }
    case AOEShape::None:
        break;
    }
    return _targets;
}

} // namespace Ember

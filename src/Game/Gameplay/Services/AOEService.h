#pragma once

#include "Engine/Base/Math.h"
#include "Game/Gameplay/Model/BattleTypes.h"

#include <optional>
#include <vector>

namespace Ember {

enum class AOEShape { None, Circle, Sector, Rectangle };

/// The area of a hit, turned as the attacker is. Without a radius or a width it is a hit on one target.
struct HitArea {
    AOEShape Shape = AOEShape::None;
    float Radius = 0.0f;
    float Angle = 0.0f; // of a sector, in degrees
    float Width = 0.0f;
    float Length = 0.0f;        // of a rectangle: half ahead of the centre, half behind
    std::optional<Vec3> Centre; // the attacker's position, unless given

    bool IsArea() const { return Radius > 0.0f || Width > 0.0f; }
};

/// Finds who stands in an area. A body that reaches into it counts.
class AOEService {
public:
    explicit AOEService(const LevelData& level) : _level(level) {}

    /// The units of the other team, the fallen too, in the level's order. Each query refills the one list, which is
    /// good until the next. A shape of None covers nobody.
    const std::vector<Unit*>& GetAoeTargets(const Unit& attacker, const HitArea& area);

    const std::vector<Unit*>& GetTargetsInRadius(UnitTeam team, Vec3 position, float radius);
    /// Around the facing of the rotation, in three dimensions. Someone standing on the position has no direction and
    /// is left out.
    const std::vector<Unit*>& GetTargetsInSector(UnitTeam team, Vec3 position, Quat rotation, float radius,
                                                 float angleDegrees);
    /// Centred on the position: half the length ahead along the facing and half behind. Height does not count.
    const std::vector<Unit*>& GetTargetsInRectangle(UnitTeam team, Vec3 position, Quat rotation, float width,
                                                    float length);

private:
    template <class Test>
    const std::vector<Unit*>& Collect(UnitTeam attackers, Vec3 centre, Test covers);

    const LevelData& _level;
    std::vector<Unit*> _targets;
};

} // namespace Ember

#pragma once

#include "Core/Model/UnitKinds.h"
#include "Core/Utils/Logger.h"
#include "Game/Gameplay/Services/AOEService.h"

namespace Ember {

class ProjectileCreateService;
struct Projectile;

/// The way of every hit, from regular attacks and abilities alike. A melee hit lands at once; a ranged one is a
/// projectile, which deals its author's own attack, in its author's own area, when it lands.
class AttackService {
public:
    AttackService(LevelData& level, ProjectileCreateService& shots, const EngineLogger& logger)
        : _level(level), _shots(shots), _aoe(level), _log(logger) {}

    /// True only when a hit on one target has just killed it. An area hits the target only if it stands inside.
    bool PerformDamage(Unit& unit, Unit& target, int damage, const HitArea& area = {});
    bool PerformDamage(Unit& unit, Unit& target, AttackType attackType, int damage, const HitArea& area);

private:
    bool Strike(const Unit& unit, Unit& target, int damage, const HitArea& area);
    void Shoot(Unit& unit);
    void Land(const Projectile& projectile);
    bool Wound(Unit& target, int damage);

    LevelData& _level;
    ProjectileCreateService& _shots;
    AOEService _aoe;
    TypedLogger<AttackService> _log;
};

} // namespace Ember

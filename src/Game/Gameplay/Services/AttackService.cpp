/*
 * Turns an attack into wounds, at once for melee and on landing for other types. Both ways meet in
 * Strike, which picks the victims, and Wound settles whether each one dies. A shot reads its
 * author's attack and radius when it lands, so the damage and area given to PerformDamage do not
 * reach it.
 */
#include "Game/Gameplay/Services/AttackService.h"

#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/Projectile.h"
#include "Game/Gameplay/Model/Unit.h"
#include "Game/Gameplay/Services/StatRules.h"
#include "Game/Gameplay/Systems/ProjectileSystems.h"

namespace Ember {

bool AttackService::PerformDamage(Unit& unit, Unit& target, int damage, const HitArea& area) {
    return PerformDamage(unit, target, unit.AttackType, damage, area);
}

bool AttackService::PerformDamage(Unit& unit, Unit& target, AttackType attackType, int damage, const HitArea& area) {
    _log.Log("Unit: {} perform damage to {} with {} damage", unit.Id, target.Id, damage);
    if (attackType == AttackType::Melee)
        return Strike(unit, target, damage, area);
    Shoot(unit);
    return false;
}

bool AttackService::Strike(const Unit& unit, Unit& target, int damage, const HitArea& area) {
    if (!area.IsArea())
        return Wound(target, damage);
    for (Unit* victim : _aoe.GetAoeTargets(unit, area))
        Wound(*victim, damage);
    return false;
}

void AttackService::Shoot(Unit& unit) {
    // The callback captures this, so the service must outlive any projectile that may still call
    // Hit.
    if (Projectile* projectile = _shots.TryShoot(unit))
        projectile->Hit = [this](const Projectile& landed) { Land(landed); };
}

void AttackService::Land(const Projectile& projectile) {
    const Unit& author = *projectile.DamageData.Author;
    // With an AOERadius of 0 this is no area, and the stored target is hit wherever it now stands.
    Strike(author, *projectile.DamageData.Target, author.Stats.Attack,
           {.Shape = AOEShape::Circle, .Radius = author.Stats.AOERadius, .Centre = projectile.TargetPosition});
}

bool AttackService::Wound(Unit& target, int damage) {
    DamageService::ApplyDamage(target.Stats, damage);
    target.Damaged.Raise(target);
    // Area queries return the fallen too, so the Died check keeps them from being killed again.
    if (target.Stats.Health > 0 || target.Died)
        return false;
    // Set before the events, so their listeners see the unit as dead and a further hit from them
    // cannot kill it twice.
    target.Died = true;
    target.Kill();
    _level.EventsManager.UnitKilled.Raise(target);
    return true;
}

} // namespace Ember

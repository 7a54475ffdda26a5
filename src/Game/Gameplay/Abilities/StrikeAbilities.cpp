/*
 * Carries out the abilities that deal damage over an area. CanUse decides whether a unit may
 * start; Use packs the visual effect and the damage into a closure and hands it to Cast, which
 * runs it once the delay is over. The closures hold the unit, and some its ability, by reference,
 * so both must outlast the machine.
 */
#include "Game/Gameplay/Abilities/StrikeAbilities.h"

#include "Game/Gameplay/Abilities/AbilitiesSystem.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/Unit.h"
#include "Game/Gameplay/Presenters.h"
#include "Game/Gameplay/Services/AttackService.h"

namespace Ember {
namespace {

constexpr int FatalDamage = 999999;
constexpr float ExplosionDuration = 3.0f;

HitArea AllAround(float radius) {
    return {.Shape = AOEShape::Sector, .Radius = radius, .Angle = 360.0f};
}

} // namespace

// Readiness is not asked, as AbilitiesSystem's update comes here only with a ready ability. The
// range is inclusive: with an AttackRange of 2, a target at exactly 2 will do.
bool SuicideService::CanUse(const Unit& unit) const {
    return unit.Target && unit.TargetDistance <= unit.AbilityAs<SuicideAbility>().AttackRange;
}

void SuicideService::Use(Unit& unit) {
    const auto explode = [this, &unit](Machine&) {
        const auto& ability = unit.AbilityAs<SuicideAbility>();
        _services.Level.VFXManager.AddVFX({.Type = VFXType::SuicideExplosion,
                                           .Position = unit.Position,
                                           .HideDuration = ExplosionDuration,
                                           .Scale = ability.AOERadius});
        _services.Attacks.PerformDamage(unit, unit, ability.Attack, AllAround(ability.AOERadius));
        // Comes last, so that the blast is dealt before the caster takes its own fatal damage.
        _services.Attacks.PerformDamage(unit, unit, FatalDamage);
    };
    // Finish does nothing for this service, so IsActive stays true after the act, and that is what
    // keeps AbilitiesSystem from trying the ability again.
    Cast(unit, {.Animation = UnitAnimationType::Attack, .Act = explode});
}

bool StrikeAbilityService::CanUse(const Unit& unit) const {
    return unit.Ability->IsReady && unit.CanAttack && unit.Target;
}

void StrikeAbilityService::Finish(Unit& unit) {
    BaseAbilityService::Finish(unit);
    TypedLogger<AbilitiesSystem>(_services.Logger).Log("{} finish {}", unit.Id, unit.Ability->Id);
}

// Needs neither a target nor CanAttack, as the strikes are given the caster itself as their
// target.
bool WhirlwindService::CanUse(const Unit& unit) const {
    return unit.Ability->IsReady;
}

void WhirlwindService::Use(Unit& unit) {
    const auto& ability = unit.AbilityAs<WhirlwindAbility>();
    const auto spin = [this, &unit, &ability](Machine& machine) {
        _services.Level.VFXManager.AddVFX({.Type = VFXType::SwordWhirlwind,
                                           .Position = unit.Position,
                                           .HideDuration = ability.Duration,
                                           .Unit = unit.shared_from_this()});
        machine.StartTicking(
            ability.TickPeriod, ability.Duration,
            [this, &unit, &ability] {
                _services.Attacks.PerformDamage(unit, unit, ability.Attack, AllAround(ability.AOERadius));
            },
            [this, &unit] { _services.Stage.SetAnimation(unit, UnitAnimationType::Idle); });
    };
    // Holds back the regular attack until Finish allows it again. The acting state is given the
    // same duration as the ticking, so that the unit does not go back to its default machine while
    // strikes are still due.
    unit.CanAttack = false;
    Cast(unit, {.Act = spin, .Duration = ability.Duration});
}

// With no delay the act runs within Cast, straight after CanUse has seen a target, so the target
// is used unchecked. A delay added here would call for the check that the blast and the arrow
// make.
void BladeSweepService::Use(Unit& unit) {
    const auto sweep = [this, &unit](Machine&) {
        const auto& ability = unit.AbilityAs<BladeSweepAbility>();
        _services.Level.VFXManager.AddVFX({.Type = VFXType::BladeSweep,
                                           .Position = unit.Position + EffectAhead * unit.Forward(),
                                           .HideDuration = EffectDuration});
        _services.Attacks.PerformDamage(
            unit, *unit.Target, ability.Attack,
            {.Shape = AOEShape::Sector, .Radius = ability.AOERadius, .Angle = static_cast<float>(ability.AOEAngle)});
    };
    Cast(unit, {.Animation = UnitAnimationType::Attack, .Act = sweep});
}

void AOEBlastService::Use(Unit& unit) {
    const auto& ability = unit.AbilityAs<AOEBlastAbility>();
    const auto blast = [this, &unit, &ability](Machine&) {
        // The target can be lost during the delay. The act then does nothing, but the machine
        // still goes on to Finish and the cooldown is spent.
        if (!unit.Target)
            return;
        // Read now and not at the cast, so the blast falls where the target stands after the
        // delay.
        const Vec3 centre = unit.Target->Position;
        _services.Level.VFXManager.AddVFX(
            {.Type = VFXType::Storm, .Position = centre, .HideDuration = EffectDuration, .Scale = ability.AOERadius});
        _services.Attacks.PerformDamage(unit, *unit.Target, AttackType::Melee, ability.Attack,
                                        {.Shape = AOEShape::Circle, .Radius = ability.AOERadius, .Centre = centre});
    };
    Cast(unit, {.Animation = UnitAnimationType::Attack, .Delay = static_cast<float>(ability.Delay), .Act = blast});
}

void PiercingArrowService::Use(Unit& unit) {
    const auto& ability = unit.AbilityAs<PiercingArrowAbility>();
    const auto shoot = [this, &unit, &ability](Machine&) {
        if (!unit.Target)
            return;
        // The effect's direction drops the height: from (0, 0, 0) to a target at (4, 2, 3) it is
        // (4, 0, 3).
        _services.Level.VFXManager.AddVFX({.Type = VFXType::SquirrelLaser,
                                           .Position = unit.Position,
                                           .HideDuration = EffectDuration,
                                           .Direction = (unit.Target->Position - unit.Position) * Vec3(1, 0, 1)});
        _services.Attacks.PerformDamage(unit, *unit.Target, AttackType::Melee, ability.Attack,
                                        {.Shape = AOEShape::Rectangle,
                                         .Width = static_cast<float>(ability.Width),
                                         .Length = static_cast<float>(ability.Range)});
    };
    Cast(unit, {.Delay = static_cast<float>(ability.Delay), .Act = shoot});
}

} // namespace Ember

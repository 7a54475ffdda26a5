/*
 * Fills the state machine with a unit's attack cycle. SearchTarget and HasTarget have no successor
 * and wait for an outside SetState; from PreAttack the cycle runs by itself through PostAttack and
 * Countdown, then back to PreAttack or to SearchTarget. The enter handlers set the unit's flags
 * and animation, and keep CanFindTarget false from the wind-up to the end of the countdown.
 */
#include "Game/Gameplay/StateMachine/UnitAttackMachine.h"

#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/Unit.h"
#include "Game/Gameplay/Presenters.h"
#include "Game/Gameplay/Services/AttackService.h"

#include <limits>

namespace Ember {
namespace {

// With neither a wind-up nor a countdown, a unit would hit without end within one frame.
float CountdownOf(const IUnitStats& stats) {
    // The smallest normal float is above 0, so Enter arms a timer instead of going on at once.
    constexpr float OneFrame = std::numeric_limits<float>::min();
    return stats.AttackSpeed <= 0.0f && stats.AttackCountdown <= 0.0f ? OneFrame : stats.AttackCountdown;
}

} // namespace

UnitAttackMachine::UnitAttackMachine(Unit& unit, const CombatServices& services)
    : StateMachine(services.Timers), _unit(unit), _services(services) {
    using enum AttackState;
    AddState(SearchTarget, {.OnEnter = [this] { Look(); }});
    AddState(HasTarget, {.OnEnter = [this] { Chase(); }});
    // Durations are read once, here, while Hit reads Attack and AOERadius at each blow. The
    // successor is asked again when the time is up, so a target lost during the wind-up leads to
    // SearchTarget, not to a hit.
    AddState(PreAttack, {.Duration = unit.Stats.AttackSpeed,
                         .OnEnter = [this] { WindUp(); },
                         .GetNextState = [this] { return _unit.Target ? PostAttack : SearchTarget; }});
    AddState(PostAttack, {.OnEnter = [this] { Hit(); }, .GetNextState = Always(Countdown)});
    AddState(Countdown, {.Duration = CountdownOf(unit.Stats),
                         .OnEnter = [this] { Rest(); },
                         .GetNextState = [this] { return _unit.HasLivingTarget() ? PreAttack : SearchTarget; }});
}

void UnitAttackMachine::Look() {
    _unit.IsAttacking = false;
    _unit.CanFindTarget = true;
    _services.Stage.SetAnimation(_unit, UnitAnimationType::Idle);
}

void UnitAttackMachine::Chase() {
    _unit.CanFindTarget = true;
    _services.Stage.SetAnimation(_unit, UnitAnimationType::Run);
}

void UnitAttackMachine::WindUp() {
    _unit.CanFindTarget = false;
    _unit.IsAttacking = true;
    if (_unit.Target && _unit.AttackVfx != VFXType::None) {
        _services.Level.VFXManager.AddVFX({.Type = _unit.AttackVfx,
                                           .Position = _unit.Position + EffectAhead * _unit.Forward(),
                                           .HideDuration = EffectDuration});
    }
    _services.Stage.SetAnimation(_unit, _unit.Target ? UnitAnimationType::Attack : UnitAnimationType::Idle);
}

void UnitAttackMachine::Hit() {
    _unit.CanFindTarget = false;
    // Needs a target: PreAttack hands over to PostAttack only while one is set.
    _services.Attacks.PerformDamage(_unit, *_unit.Target, _unit.Stats.Attack,
                                    {.Shape = AOEShape::Circle, .Radius = _unit.Stats.AOERadius});
}

void UnitAttackMachine::Rest() {
    _unit.CanFindTarget = false;
    _services.Stage.SetAnimation(_unit, UnitAnimationType::Idle);
}

} // namespace Ember

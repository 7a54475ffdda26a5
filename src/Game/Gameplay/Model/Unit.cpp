/*
 * Passes control of a fighter between its regular attack machine and an optional ability machine.
 * SetDefaultMachine has to come before any switch or state change, since those use the regular
 * machine without checking for it. Kill, Dispose and the destructor each end both machines.
 */
#include "Game/Gameplay/Model/Unit.h"

#include "Game/Gameplay/StateMachine/UnitAttackMachine.h"

namespace Ember {

// Rotation reads the member Team, which must stay declared before it. An enemy gets half a turn
// about the vertical, so its Forward is -Z.
Unit::Unit(UnitPlacement placement, UnitType type, const IUnit& definition, IUnitStats stats,
           UnitMergeConfig mergeConfig)
    : Position(placement.Position),
      Radius(definition.Radius),
      Team(placement.Team),
      Rotation(Team == UnitTeam::Player ? Quat(1.0f, 0.0f, 0.0f, 0.0f) : Quat(0.0f, 0.0f, 1.0f, 0.0f)),
      Stats(std::move(stats)),
      Id(std::move(placement.Id)),
      GroupId(placement.GroupId),
      Type(type),
      UpgradeType(definition.UpgradeType),
      AttackType(definition.AttackType),
      ProjectileType(definition.ProjectileType),
      AttackVfx(definition.AttackVfx),
      MergeConfig(std::move(mergeConfig)) {
    Stats.MaxHealth = Stats.Health;
}

Unit::~Unit() {
    DisposeMachines();
}

void Unit::SetDefaultMachine(std::shared_ptr<UnitAttackMachine> machine) {
    _defaultMachine = std::move(machine);
}

void Unit::SetStateMachine(std::shared_ptr<IUnitStateMachine> machine) {
    _defaultMachine->StopTimers();
    if (_abilityMachine)
        _abilityMachine->Dispose();
    _abilityMachine = std::move(machine);
}

void Unit::ReturnDefaultMachine() {
    // The ability has to go first, because ChangeAttackState ignores the new state while one is
    // set.
    SetStateMachine(nullptr);
    ChangeAttackState(AttackState::SearchTarget);
}

void Unit::ChangeAttackState(AttackState state) {
    if (!_abilityMachine)
        _defaultMachine->SetState(state);
}

AttackState Unit::CurrentAttackState() const {
    return _defaultMachine->GetCurrentState();
}

void Unit::Kill() {
    DisposeMachines();
    Killed.Raise();
}

void Unit::Dispose() {
    IsDisposed = true;
    Target = nullptr;
    DisposeMachines();
}

void Unit::DisposeMachines() {
    // The pointers are kept, so a machine may get Dispose more than once, for example from Kill
    // and then the destructor.
    if (_abilityMachine)
        _abilityMachine->Dispose();
    if (_defaultMachine)
        _defaultMachine->Dispose();
}

} // namespace Ember

/*
 * Runs an ability as a small state machine: Cast builds and starts it, and its last state calls
 * Finish, which frees the unit and starts the cooldown from that moment.
 */
#include "Game/Gameplay/Abilities/AbilityService.h"

#include "Game/Gameplay/Model/Unit.h"
#include "Game/Gameplay/Presenters.h"

namespace Ember {

void BaseAbilityService::Cast(Unit& unit, Script script) {
    using enum AbilityState;
    const auto machine = std::make_shared<Machine>(_services.Timers);
    machine->AddState(Ready, {.Duration = script.Delay, .GetNextState = Always(Acting)});
    // The lambda holds the machine by plain reference, since a shared pointer would make the
    // machine keep itself alive.
    machine->AddState(Acting, {.Duration = script.Duration,
                               .OnEnter = [act = std::move(script.Act), &self = *machine] { act(self); },
                               .GetNextState = Always(Finished)});
    machine->AddState(Finished, {.OnEnter = [this, &unit] { Finish(unit); }});

    // This must come before SetState: with no delay or duration the machine runs through to Finish
    // in that call, and setting IsActive afterwards would leave the ability active for good.
    unit.Ability->IsActive = true;
    unit.SetStateMachine(machine);
    _services.Stage.SetAnimation(unit, script.Animation);
    machine->SetState(Ready);
}

void BaseAbilityService::Finish(Unit& unit) {
    unit.CanAttack = true;
    unit.CanMove = true;
    unit.Target = nullptr;
    unit.Ability->CooldownTime = unit.Ability->Cooldown;
    unit.Ability->IsActive = false;
    unit.Ability->IsReady = false;
    unit.ReturnDefaultMachine();
}

} // namespace Ember

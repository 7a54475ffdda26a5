/*
 * Keeps the level's unit lists in step with the unit events. A created unit enters both the list
 * of all units and its team's; a killed one leaves only its team's and stays in the other until
 * deployment or removal with its group.
 */
#include "Game/Gameplay/Systems/UnitSystem.h"

#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/DeploymentGroup.h"
#include "Game/Gameplay/Model/Unit.h"

namespace Ember {

void UnitSystem::Start() {
    _subscriptions += _level.EventsManager.UnitCreated.Subscribe([this](Unit& unit) {
        _level.Units.push_back(unit.shared_from_this());
        _level.UnitsOf(unit.Team).push_back(&unit);
    });
    _subscriptions += _level.EventsManager.UnitKilled.Subscribe([this](Unit& unit) { LeaveTeam(unit); });
    _subscriptions += _level.LevelState.CurrentBattleState.Subscribe([this](BattleState phase) {
        if (phase == BattleState::Deploy)
            _level.ClearUnits();
    });
}

void UnitSystem::RemoveUnitsForDeploymentGroup(const DeploymentGroup& group) {
    for (const UnitPtr& unit : group.Units) {
        unit->Kill();
        LeaveTeam(*unit);
        std::erase(_level.Units, unit);
        // The group still holds the unit, so it outlives its removal from the level's list.
        unit->Dispose();
    }
}

void UnitSystem::LeaveTeam(Unit& unit) {
    std::erase(_level.UnitsOf(unit.Team), &unit);
    _level.EventsManager.UnitRemoved.Raise(unit);
}

} // namespace Ember

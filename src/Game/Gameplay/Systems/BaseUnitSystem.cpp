/*
 * Keeps the list of units that a derived system visits each frame. OnUpdate runs InternalUpdate,
 * then the queued removals, the visits and AfterUpdate. Deaths and Unregister only queue a unit,
 * so neither shrinks _units during the visits; _members mirrors _units for quick lookup and must
 * change with it.
 */
#include "Game/Gameplay/Systems/BaseUnitSystem.h"

#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/DeploymentGroup.h"
#include "Game/Gameplay/Model/Unit.h"

namespace Ember {
namespace {

void Erase(std::vector<UnitPtr>& units, const Unit& unit) {
    std::erase_if(units, [&](const UnitPtr& held) { return held.get() == &unit; });
}

} // namespace

void BaseUnitSystem::Start() {
    _subscriptions += _level.EventsManager.UnitKilled.Subscribe([this](Unit& unit) {
        _pendingRemove.push_back(unit.shared_from_this());
        OnDeath.Raise(unit);
    });
    _subscriptions += _level.LevelState.CurrentBattleState.Subscribe([this](BattleState phase) {
        if (phase == BattleState::Deploy)
            UnregisterAll();
    });
}

void BaseUnitSystem::OnUpdate() {
    InternalUpdate();
    // Handlers of OnRemove may queue more units, so the loop takes one at a time from the front
    // until none is left; the moved pointer keeps the unit alive through the event.
    while (!_pendingRemove.empty()) {
        const UnitPtr unit = std::move(_pendingRemove.front());
        _pendingRemove.erase(_pendingRemove.begin());
        UnregisterInstant(*unit);
        OnRemove.Raise(*unit);
    }
    for (const UnitPtr& unit : _units) {
        // A unit killed earlier in this pass is still listed until the next frame.
        if (!unit->Died)
            OnUnitUpdate(*unit);
    }
    AfterUpdate();
}

void BaseUnitSystem::Dispose() {
    _subscriptions.Clear();
    UnregisterAll();
}

void BaseUnitSystem::Register(Unit& unit) {
    // This comes before the membership test because a queued unit is still a member: it would
    // return there, only to be removed next frame.
    Erase(_pendingRemove, unit);
    if (!_members.insert(&unit).second)
        return;
    _units.push_back(unit.shared_from_this());
    OnRegister.Raise(unit);
}

void BaseUnitSystem::Unregister(Unit& unit) {
    _pendingRemove.push_back(unit.shared_from_this());
    OnUnregister.Raise(unit);
}

void BaseUnitSystem::UnregisterInstant(Unit& unit) {
    if (_members.erase(&unit) > 0)
        Erase(_units, unit);
}

void BaseUnitSystem::RegisterAllUnits() {
    EventsManager& events = _level.EventsManager;
    _subscriptions += events.UnitCreated.Subscribe([this](Unit& unit) { Register(unit); });
    _subscriptions += events.DeploymentGroupRemoved.Subscribe([this](const GroupPtr& group) {
        for (const UnitPtr& unit : group->Units)
            UnregisterInstant(*unit);
    });
}

void BaseUnitSystem::UnregisterAll() {
    ForgetWave();
    _units.clear();
    _members.clear();
    _pendingRemove.clear();
}

} // namespace Ember

/*
 * Shared battle state for the run mode's systems: observable lists and events that one system
 * changes and another follows, with hardly any logic of their own.
 */
#pragma once

#include "Game/Gameplay/Level/CombatRecords.h"

namespace Ember {

/// Units that are busy with one thing, each listed once.
class UnitRegister : public ObservableList<UnitPtr> {
public:
    // Uniqueness rests on this check; a unit put in through the inherited Add does not pass it.
    void Register(const UnitPtr& unit) {
        if (!Contains(unit))
            Add(unit);
    }
    void Unregister(const UnitPtr& unit) { Remove(unit); }
};

struct AttackData {
    UnitRegister AttackingCharacters;
};

struct UseAbilitiesData {
    UnitRegister CanUseAbilities;
};

struct SpawnData {
    void RaiseAllEnemiesSpawned() { AllEnemiesSpawned.Raise(); }

    Event<> AllEnemiesSpawned;
};

struct EnemiesManager {
    int EnemyIndex = 0;
    Event<> AllEnemiesDied;
};

struct StatusesManager {
    ObservableList<StatusTask> StatusTasks;
};

} // namespace Ember

/*
 * Keeps the power totals of both sides up to date from events. The enemy's is summed once per
 * deployment, while the player's is a running sum that follows groups as they come, go and change.
 */
#include "Game/Gameplay/Flow/CorePowerController.h"

#include "Game/Gameplay/Flow/BattleService.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/DeploymentGroup.h"

#include <cmath>

namespace Ember {

CorePowerController::CorePowerController(LevelData& level, const BattleService& enemies) {
    EventsManager& events = level.EventsManager;
    // The wave's enemies must be spawned before this event, or they are missing from the sum.
    _subscriptions += events.DeploymentStarted.Subscribe([this, &enemies] {
        float enemyPower = 0.0f;
        for (const GroupPtr& group : enemies.SpawnedEnemies())
            enemyPower += group->Power();
        _ourGroups = 0;
        _ourPower.Set(0.0f);
        _enemyPower.Set(enemyPower);
    });
    _subscriptions += events.DeploymentGroupCreated.Subscribe([this](const GroupPtr& group) { Count(*group, 1); });
    _subscriptions += events.DeploymentGroupRemoved.Subscribe([this](const GroupPtr& group) { Count(*group, -1); });
    _subscriptions +=
        events.OnPowerChanged.Subscribe([this](float delta) { _ourPower.Set(_ourPower.Get().value_or(0.0f) + delta); });
}

int CorePowerController::EnemyPowerRoundedUp() const {
    return static_cast<int>(std::ceil(_enemyPower.Get().value_or(0.0f)));
}

// Empty totals mean that there is no power to show, unlike 0, which is an empty field.
void CorePowerController::Clear() {
    _ourGroups = 0;
    _ourPower.Set(std::nullopt);
    _enemyPower.Set(std::nullopt);
}

// Removal subtracts the group's power as it is now, so any change since its creation must have
// arrived through OnPowerChanged for the sum to match.
void CorePowerController::Count(const DeploymentGroup& group, int change) {
    if (group.Team != UnitTeam::Player)
        return;
    _ourGroups += change;
    // Rounding leaves a crumb in the running sum, which an empty field would show as 1.
    _ourPower.Set(_ourGroups == 0 ? 0.0f : _ourPower.Get().value_or(0.0f) + static_cast<float>(change) * group.Power());
}

} // namespace Ember

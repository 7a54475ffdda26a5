#pragma once

#include "Engine/Base/Event.h"
#include "Game/Gameplay/Model/BattleTypes.h"
#include "Game/Gameplay/Systems/SystemsManager.h"

namespace Ember {

/// Keeps the level's lists of units. It starts first, so the old wave is gone before anyone builds the next.
class UnitSystem : public ISystem {
public:
    explicit UnitSystem(LevelData& level) : _level(level) {}

    void Start() override;
    void Dispose() override { _subscriptions.Clear(); }

    /// For a group that leaves the field during deployment.
    void RemoveUnitsForDeploymentGroup(const DeploymentGroup& group);

private:
    void LeaveTeam(Unit& unit);

    LevelData& _level;
    Subscriptions _subscriptions;
};

} // namespace Ember

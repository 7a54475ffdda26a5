#pragma once

#include "Core/Utils/Logger.h"
#include "Game/Gameplay/Systems/BaseUnitSystem.h"

#include <unordered_map>
#include <vector>

namespace Ember {

/// Chooses whom each unit fights. A living target is kept for a while; then a unit answers whoever is hitting it, or
/// stays with its target, or takes the nearest enemy.
class TargetingSystem : public BaseUnitSystem {
public:
    static constexpr std::size_t MaxAttackersPerTarget = 999;

    TargetingSystem(LevelData& level, const EngineLogger& logger) : BaseUnitSystem(level), _log(logger) {}

    void Start() override;

    Unit* FindTarget(Unit& unit);
    void SetTarget(Unit& unit, Unit* target);

private:
    void OnUnitUpdate(Unit& unit) override;
    void ForgetWave() override;
    void GameStarted();
    void OnKilled(Unit& unit);

    const std::vector<Unit*>& AttackersOf(const Unit& unit) const;
    Unit* FindAggressor(const Unit& unit) const;
    Unit* FindNearestEnemy(const Unit& unit) const;

    // Each list is in the order of arrival. The map is keyed by address, so nothing may depend on its own order.
    std::unordered_map<const Unit*, std::vector<Unit*>> _targetAttackers;
    bool _battleStarted = false;
    TypedLogger<TargetingSystem> _log;
};

} // namespace Ember

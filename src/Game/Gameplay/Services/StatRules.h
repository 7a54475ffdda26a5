#pragma once

#include "Core/Model/BattleConfigs.h"
#include "Core/Model/UnitConfigs.h"
#include "Core/Utils/Logger.h"
#include "Game/Gameplay/Model/BattleTypes.h"

namespace Ember {

/// Damage against defence.
struct DamageService {
    /// A hit takes at least 1 health, and none below 0.
    static void ApplyDamage(IUnitStats& target, int damage);
    /// A hit of the author's present attack.
    static void ApplyDamage(Unit& target, const Unit& author);
};

/// Healing, up to the health that a unit started with.
class HealService {
public:
    explicit HealService(const EngineLogger& logger) : _log(logger) {}

    void Heal(Unit& unit, int amount) const;

private:
    TypedLogger<HealService> _log;
};

/// A unit's stats after merging and the battle's upgrades.
struct StatsService {
    /// A merge factor of 0 leaves its stat alone, upgrade and all.
    static void CalcStats(IUnitStats& stats, const UnitMergeConfig& merge, const CoreUpgradesUnitLevelStat& upgrade);

    static const CoreUpgradeUnitData& UpgradeLine(const CoreUpgradesConfig& config, UpgradeType line);
};

} // namespace Ember

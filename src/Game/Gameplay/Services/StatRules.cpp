/*
 * Changes unit stats in place: damage stops at 0 and healing at MaxHealth, while CalcStats
 * multiplies stats by merge factors and upgrade bonuses.
 */
#include "Game/Gameplay/Services/StatRules.h"

#include "Game/Gameplay/Model/Unit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Ember {
namespace {

// The balance tables were made with exactly this mix of precisions; another would round some rows differently.
int Scaled(int stat, float mergeFactor, float upgradeBonus) {
    if (mergeFactor == 0.0f)
        return stat;
    // For a stat of 10, a factor of 1.5 and a bonus of 0.25, merged is 15, and 15 * 1.25 = 18.75
    // goes up to 19.
    const float merged = mergeFactor * static_cast<float>(stat);
    return static_cast<int>(std::ceil((static_cast<double>(upgradeBonus) + 1.0) * static_cast<double>(merged)));
}

} // namespace

void DamageService::ApplyDamage(IUnitStats& target, int damage) {
    // Damage 3 against Defense 10 would come to -7, so the inner max makes it 1; from Health 5
    // that leaves 4.
    target.Health = std::max(0, target.Health - std::max(damage - target.Defense, 1));
}

void DamageService::ApplyDamage(Unit& target, const Unit& author) {
    ApplyDamage(target.Stats, author.Stats.Attack);
}

void HealService::Heal(Unit& unit, int amount) const {
    _log.Log("{} healing {}", unit.Id, amount);
    unit.Stats.Health = std::min(unit.Stats.Health + amount, unit.Stats.MaxHealth);
}

void StatsService::CalcStats(IUnitStats& stats, const UnitMergeConfig& merge,
                             const CoreUpgradesUnitLevelStat& upgrade) {
    // Results overwrite their inputs, so a second call on the same stats would scale them twice.
    stats.Defense = Scaled(stats.Defense, merge.DefenseMod, upgrade.Defense);
    stats.Health = Scaled(stats.Health, merge.HealthMod, upgrade.HP);
    stats.Attack = Scaled(stats.Attack, merge.AttackMod, upgrade.Attack);
    // Power skips Scaled, so no ceil is applied to it.
    if (merge.PowerMod != 0.0f)
        stats.Power = stats.Power * merge.PowerMod * (upgrade.Power + 1.0f);
}

const CoreUpgradeUnitData& StatsService::UpgradeLine(const CoreUpgradesConfig& config, UpgradeType line) {
    switch (line) {
    case UpgradeType::Melee:
        return config.Melee;
    case UpgradeType::Ranged:
        return config.Ranged;
    case UpgradeType::Magic:
        return config.Magic;
    }
    throw std::out_of_range("UpgradeType");
}

} // namespace Ember

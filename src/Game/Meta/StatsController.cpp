/*
 * Adds the purchased upgrades held by the upgrades controller to a table of base stats. One path
 * works on copies and feeds the power figure; the other writes the sums into the table's own
 * observables and hands out pointers to them, so its result must not outlive the table.
 */
#include "Game/Meta/StatsController.h"

#include "Core/User/IUserController.h"
#include "Engine/Base/Names.h"
#include "Game/Meta/UpgradesController.h"

#include <algorithm>

namespace Ember {

OrderedMap<StatName, float> StatsController::GetAllStatsValues(const StatTable& baseStats) const {
    OrderedMap<StatName, float> values;
    for (StatName stat : UpgradesController::Stats)
        values.Set(stat, _upgrades.GetStatValue(stat) + (baseStats.Contains(stat) ? baseStats.Get(stat) : 0.0f));
    return values;
}

float StatsController::GetPower(const StatTable& baseStats) const {
    const OrderedMap<StatName, float> values = GetAllStatsValues(baseStats);
    // The three keys are those of Stats, so they are present even when the base table is empty.
    return values.At(StatName::Damage) + values.At(StatName::Protection) + values.At(StatName::MaxHealth);
}

OrderedMap<StatName, Observable<float>*> StatsController::GetAllStats(StatTable& baseStats) const {
    OrderedMap<StatName, Observable<float>*> stats;
    for (StatName stat : EnumValues<StatName>()) {
        if (!baseStats.Contains(stat))
            continue;
        Observable<float>& value = baseStats.At(stat);
        // The sum is stored back, so a second call on the same table adds the upgrades again: base
        // 10 with upgrade 5 gives 15, then 20.
        if (std::ranges::find(UpgradesController::Stats, stat) != UpgradesController::Stats.end())
            value.Set(value.Get() + _upgrades.GetStatValue(stat));
        stats.Set(stat, &value);
    }
    return stats;
}

StatTable& StatsController::HeroStats() const {
    return _users.User().Unit.BaseStatsData;
}

} // namespace Ember

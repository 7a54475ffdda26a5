#pragma once

#include "Core/Model/StatName.h"
#include "Engine/Base/OrderedMap.h"

namespace Ember {

class IUserController;
class UpgradesController;

/// The hero's stats with the bought upgrades added to the base values.
class StatsController {
public:
    StatsController(IUserController& users, const UpgradesController& upgrades) : _users(users), _upgrades(upgrades) {}

    /// The three stats that can be bought: base plus upgrades.
    OrderedMap<StatName, float> GetAllStatsValues(const StatTable& baseStats) const;
    float GetPower(const StatTable& baseStats) const;
    /// Adds the upgrades to the given table's own values, and gives every stat of the table.
    OrderedMap<StatName, Observable<float>*> GetAllStats(StatTable& baseStats) const;

    /// Of the saved hero.
    StatTable& HeroStats() const;

private:
    IUserController& _users;
    const UpgradesController& _upgrades;
};

} // namespace Ember

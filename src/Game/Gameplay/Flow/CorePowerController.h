#pragma once

#include "Engine/Base/Observable.h"
#include "Game/Gameplay/Model/BattleTypes.h"

#include <optional>

namespace Ember {

class BattleService;

/// The total power of each side's groups. Both are counted from a battle's first deployment, and are empty until then
/// and once the battle is over, so that no one shows the last battle's figures as the next one's.
class CorePowerController {
public:
    using Power = std::optional<float>;

    CorePowerController(LevelData& level, const BattleService& enemies);

    const Observable<Power>& OurPower() const { return _ourPower; }
    const Observable<Power>& EnemyPower() const { return _enemyPower; }
    /// As the statistics report it; 0 when nothing is counted.
    int EnemyPowerRoundedUp() const;
    /// Forgets the figures of a battle that has ended.
    void Clear();

private:
    void Count(const DeploymentGroup& group, int change);

    Observable<Power> _ourPower;
    Observable<Power> _enemyPower;
    int _ourGroups = 0;
    Subscriptions _subscriptions;
};

} // namespace Ember

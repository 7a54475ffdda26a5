#pragma once

#include "Engine/Base/Observable.h"
#include "Game/Gameplay/Model/BattleTypes.h"

namespace Ember {

class BattleService;

/// The total power of each side's groups.
class CorePowerController {
public:
    CorePowerController(LevelData& level, const BattleService& enemies);

    const Observable<float>& OurPower() const { return _ourPower; }
    const Observable<float>& EnemyPower() const { return _enemyPower; }
    /// As the statistics report it.
    int EnemyPowerRoundedUp() const;

private:
    void Count(const DeploymentGroup& group, int change);

    Observable<float> _ourPower{0.0f};
    Observable<float> _enemyPower{0.0f};
    int _ourGroups = 0;
    Subscriptions _subscriptions;
};

} // namespace Ember

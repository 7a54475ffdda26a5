#pragma once

#include "Engine/Base/Event.h"
#include "Game/Gameplay/Model/BattleTypes.h"
#include "Game/Gameplay/Systems/SystemsManager.h"

#include <vector>

namespace Ember {

class IHealthBars;

/// Keeps both teams' total health in the level's state, and feeds it and each hero's health to the HUD. A hero's bar
/// follows its health frame by frame, so that a heal shows as well as a wound.
class HealthBarsSystem : public ISystem {
public:
    HealthBarsSystem(LevelData& level, IHealthBars& bars) : _level(level), _bars(bars) {}

    void Start() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void Dispose() override;

private:
    struct Hero {
        UnitPtr Unit;
        int Shown = 0; // the health that its bar shows
    };

    void OnStateChanged(BattleState phase);
    void OnBattleStarted();
    void OnRoundFinish();
    void CountHealth();

    LevelData& _level;
    IHealthBars& _bars;
    std::vector<Hero> _heroes;
    Subscriptions _subscriptions;
};

} // namespace Ember

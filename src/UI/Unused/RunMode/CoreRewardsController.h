#pragma once

#include "Core/Flow/BaseController.h"
#include "Engine/Base/Event.h"
#include "Engine/Base/Task.h"

#include <cstdint>
#include <functional>

namespace Ember {

class ExpController;
class ISceneFlowManager;
class IViewManager;
class LevelState;
class Scheduler;
struct CoreProgressionModel;

/// What the panel CoreStatsPanel does for a gain of experience.
class IExpDisplay {
public:
    virtual ~IExpDisplay() = default;
    virtual void ExpChanged(int level, std::int64_t exp, bool showParticles) = 0;
};

/// What the panel CoreMoneyCounter does for a won battle.
class IMoneyDisplay {
public:
    virtual ~IMoneyDisplay() = default;
    virtual void UpdateMoney(std::int64_t oldMoney, std::int64_t newMoney, bool showAnimation) = 0;
    virtual void HideCounter(float delay) = 0;
};

/// Shows what a battle of the run mode has earned: each experience level in turn, and after a win the money.
class CoreRewardsController : public BaseController {
public:
    struct Dependencies {
        ISceneFlowManager& SceneFlow;
        IViewManager& Views;
        Ember::Scheduler& Scheduler;
        const LevelState& State;
        const CoreProgressionModel& Progression;
        ExpController* Exp = nullptr; // the live battle has none
    };

    explicit CoreRewardsController(const Dependencies& use) : _use(use) {}

    /// Follows the experience from now until the battle scene is left.
    void OnInit() override;

    /// Logs its failures.
    Task<> OnBattleWin() { return _tasks.Share(ShowWinnings()); }
    /// Pauses the battle while a level's window is open. While one display runs, another ends at once.
    Task<> VisualizeExpLevelsAndCardsAsync();

private:
    void OnExpChanged();
    Task<> ShowWinnings();
    Task<> StepThroughLevels();
    void ShowExp(int level, std::int64_t exp) const;
    void SetPause(bool isPause) const;

    Dependencies _use;
    Subscription _gains;
    Subscription _sceneHidden;
    Task<> _levelDisplay;
    TaskScope _tasks;
};

} // namespace Ember

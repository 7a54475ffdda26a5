/*
 * Plays back earned experience level by level, and the money after a win. A change of experience
 * or a won battle leads to VisualizeExpLevelsAndCardsAsync, which lets one StepThroughLevels run
 * at a time, with _levelDisplay as the shared record of it. The loop moves the last rewarded level
 * up to the current one, so progress is kept in the ExpController and not here.
 */
#include "UI/Unused/RunMode/CoreRewardsController.h"

#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Model/Unused/RunModeModels.h"
#include "Core/View/BaseUIController.h"
#include "Core/View/IViewManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Scheduler.h"
#include "Game/Gameplay/Level/LevelState.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"
#include "Game/Unused/RunMode/ExpController.h"

namespace Ember {
namespace {

constexpr double FirstPause = 0.8; // long enough for the particles to arrive
constexpr double LaterPause = 0.3;

} // namespace

void CoreRewardsController::OnInit() {
    if (_use.Exp)
        _gains = _use.Exp->OnExpChanged.Subscribe([this](int) { OnExpChanged(); });
    _sceneHidden = _use.SceneFlow.OnHide.Subscribe([this](Scene scene) {
        // Dropping the subscription stops new displays from starting once the battle scene is
        // hidden; other scenes leave it in place.
        if (scene == Scene::Core)
            _gains.Reset();
    });
}

Task<> CoreRewardsController::VisualizeExpLevelsAndCardsAsync() {
    // A gain during a running display needs no second one, because the loop reads the current
    // level afresh on each pass.
    if (!_levelDisplay.IsDone())
        return {};
    if (!_use.Exp) {
        Log::Error("[CoreRewardsController] _expController is null");
        return {};
    }
    return _levelDisplay = StepThroughLevels();
}

void CoreRewardsController::OnExpChanged() {
    if (!_use.Views.IsShowing(Window::BattleWindow) && !_use.State.IsOver())
        _tasks.Run(VisualizeExpLevelsAndCardsAsync());
}

Task<> CoreRewardsController::ShowWinnings() {
    // Looked up anew for each use, since the panel may have changed during the waits between them.
    const auto counter = [this] { return dynamic_cast<IMoneyDisplay*>(_use.Views.Get(UiPanel::CoreMoneyCounter)); };
    try {
        _use.Views.Show(UiPanel::CoreMoneyCounter);
        for (const UiPanel panel : {UiPanel::CoreProgressBar, UiPanel::CoreHitsPanel, UiPanel::SpeedButton})
            _use.Views.Hide(panel);
        // Money already contains the reward: with 150 in hand and a reward of 50, the counter runs
        // from 100 to 150.
        if (IMoneyDisplay* display = counter())
            display->UpdateMoney(_use.State.Money() - _use.State.MoneyBattleReward, _use.State.Money(), true);
        else
            Log::Error("[CoreRewardsController] counter is null in OnBattleWin");

        co_await _use.Scheduler.Delay(LaterPause);
        co_await VisualizeExpLevelsAndCardsAsync();
        if (IMoneyDisplay* display = counter())
            display->HideCounter(0.0f);
    } catch (const std::exception& error) {
        Log::Error("[CoreRewardsController] Exception in OnBattleWin: {}", error.what());
    }
}

Task<> CoreRewardsController::StepThroughLevels() {
    ExpController& exp = *_use.Exp;
    double pause = FirstPause;
    // From level 2 to 4: shows 3, waits 0.8 seconds, waits for the window and marks 3, then does
    // the same for 4 after 0.3. With no level gained, the closing pause is the long one.
    while (exp.LastRewardedLevel() < exp.CurrentLevel()) {
        // Without a progression entry the remaining levels are marked as rewarded at once, with no
        // window for them.
        if (!_use.Progression.GetLevelProgression(exp.LastRewardedLevel())) {
            exp.SetLastRewardedLevel(exp.CurrentLevel());
            break;
        }
        ShowExp(exp.LastRewardedLevel() + 1, 0);
        co_await _use.Scheduler.Delay(std::exchange(pause, LaterPause));
        // The battle may have ended during the wait. Leaving here neither pauses the scene nor
        // marks the level.
        if (_use.State.IsOver())
            co_return;

        SetPause(true);
        co_await _use.Views.WaitWindowHiddenAsync(Window::LevelUpWindow);
        SetPause(false);
        // Marked after the window has closed, so a display that stops earlier leaves this level
        // still to be shown.
        exp.SetLastRewardedLevel(exp.LastRewardedLevel() + 1);
    }
    ShowExp(exp.CurrentLevel(), exp.Exp());
    co_await _use.Scheduler.Delay(pause);
}

void CoreRewardsController::ShowExp(int level, std::int64_t exp) const {
    // A missing panel, or one that isn't an IExpDisplay, gives null and the step goes on without a
    // display.
    if (auto* display = dynamic_cast<IExpDisplay*>(_use.Views.Get(UiPanel::CoreStatsPanel)))
        display->ExpChanged(level, exp, false);
}

void CoreRewardsController::SetPause(bool isPause) const {
    if (auto* scene = _use.SceneFlow.GetSceneController<BaseCoreSceneBehaviour>())
        scene->SetPause(isPause);
}

} // namespace Ember

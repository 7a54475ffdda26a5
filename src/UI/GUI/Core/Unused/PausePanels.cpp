/*
 * Runs a pause panel and a yes/no question from button and switch callbacks. Showing the pause
 * panel flips the scene's pause state and the close button flips it back, so the two belong in
 * pairs. Exiting instead pays out the level's money and switches to the meta scene. The question
 * stores the clicked answer, which ends the coroutine waiting for it.
 */
#include "UI/GUI/Core/Unused/PausePanels.h"

#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Rewards/RewardController.h"
#include "Core/Rewards/Rewards.h"
#include "Core/Sound/ISoundManager.h"
#include "Core/User/IUserController.h"
#include "Core/View/IViewManager.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"

namespace Ember {

CorePausePanel::CorePausePanel(Node& node, const Parts& parts, const Services& services)
    : BaseUIController(node), _use(services), _scene(services.SceneFlow.GetSceneController<BaseCoreSceneBehaviour>()) {
    Keep(parts.Sound.Bind([this] { return _use.Users.User().IsActiveSFX; }, [this] { _use.Sound.ToggleSound(); }));
    Keep(parts.Vibration.Bind([this] { return _use.Users.User().IsActiveVibration(); }, [this] { ToggleVibration(); }));
    Keep(parts.Exit.Clicked.Subscribe([this] { Exit(); }));
    Keep(parts.Close.Clicked.Subscribe([this] {
        TogglePause();
        _use.Views.Hide(UiPanel::CorePausePanel);
    }));
}

Task<> CorePausePanel::Show() {
    TogglePause();
    co_await BaseUIController::Show();
}

// The result depends on the scene's state at the call, so an extra call undoes the one before.
void CorePausePanel::TogglePause() {
    _scene->SetPause(!_scene->IsPause());
}

void CorePausePanel::ToggleVibration() {
    UserData& user = _use.Users.User();
    user.SetActiveVibration(!user.IsActiveVibration());
    _use.Users.RequestSave();
}

void CorePausePanel::Exit() {
    // The flag is set on the first click and never cleared, because a second pass would pay the
    // gold again.
    if (std::exchange(_hasExited, true))
        return;
    _use.Views.HideActiveWindow();
    _use.Views.ClearWindowsQueue();
    _use.Rewards.ApplyReward(RewardModel(std::make_shared<GoldReward>(_scene->GetLevelData().LevelState.Money())),
                             RewardSource::SETTINGS_WINDOW);
    _use.Users.RequestSave();
    GetScheduler().RunFree(_use.SceneFlow.SwitchSceneAsync(Scene::Meta, {.ChangeView = false, .LoadResources = false}));
}

CoreYesNoPanel::CoreYesNoPanel(Node& node, const Parts& parts) : BaseUIController(node) {
    Keep(parts.Yes.Clicked.Subscribe([this] { _result = true; }));
    Keep(parts.No.Clicked.Subscribe([this] { _result = false; }));
}

Task<bool> CoreYesNoPanel::WaitForAnswer() {
    co_await GetScheduler().WaitUntil([this] { return _result.has_value(); });
    // The wait ends only once an answer is stored, so the optional has a value here.
    co_return *_result;
}

} // namespace Ember

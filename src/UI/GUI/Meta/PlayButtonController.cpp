/*
 * Shows either the start button or the quests button on the home screen and carries a start tap
 * through to the battle scene. StartLevelClick latches _clicked and hands the work to a
 * free-running task with its own copy of the services and a handle to the panel. If loading fails,
 * that task brings the home screen back and calls Recover, which allows another tap.
 */
#include "UI/GUI/Meta/PlayButtonController.h"

#include "Core/Cameras/VirtualCameraManager.h"
#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Flow/StartLevelController.h"
#include "Core/Inputs/IInputController.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Statistic/StatisticActionsController.h"
#include "Engine/Base/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Meta/IQuestsController.h"

namespace Ember {

PlayButtonController::PlayButtonController(Node& node, const Parts& parts, const Services& services)
    : BaseUIController(node), _parts(parts), _use(services) {
    Keep(parts.StartButton.Clicked.Subscribe([this] { StartLevelClick(); }));
    Keep(parts.ShowStarsWindowButton.Clicked.Subscribe([this] {
        // Looked up at each tap; without a quests controller the tap does nothing.
        if (IQuestsController* quests = _use.Quests.Find())
            quests->ShowQuestsWindow();
    }));
}

Task<> PlayButtonController::Show() {
    // Decided once per Show: if the quests turn on or off later, the buttons stay as they are
    // until the next one.
    const bool showQuests = IsShowQuests();
    _parts.StartButton.GetNode().SetActive(!showQuests);
    _parts.ShowStarsWindowButton.GetNode().SetActive(showQuests);
    TranslateTerms();
    co_await BaseUIController::Show();
}

void PlayButtonController::TranslateTerms() {
    _parts.StartButtonText.SetText(LocalizationExtensions::Localize("Start_Button"));
    _parts.ShowStarsButtonText.SetText(LocalizationExtensions::Localize("PlayStarEvent_text"));
}

void PlayButtonController::ShowButton() {
    _parts.ButtonCanvasGroup.Interactable = true;
    _parts.ButtonCanvasGroup.Alpha = 1.0f;
}

RectTransform* PlayButtonController::GetQuestsButtonTransform() {
    return _parts.ShowStarsWindowButton.GetNode().Find<RectTransform>();
}

void PlayButtonController::HideButton() {
    // Hides by alpha and leaves the nodes active, so the quests button keeps its place as a target
    // for the flying icon.
    _parts.ButtonCanvasGroup.Interactable = false;
    _parts.ButtonCanvasGroup.Alpha = 0.0f;
}

void PlayButtonController::StartLevelClick() {
    // Sets the flag and reads its old value in one step: the first tap gets false and goes on,
    // later ones get true and stop here.
    if (std::exchange(_clicked, true))
        return;
    // The services go by value and the panel as a handle, since the task must not touch members of
    // a panel that may be gone.
    GetScheduler().RunFree(StartLevelClickAsync(_use, *this));
}

bool PlayButtonController::IsShowQuests() const {
    const IQuestsController* quests = _use.Quests.Find();
    return quests && quests->IsShowQuests();
}

Task<> PlayButtonController::StartLevelClickAsync(Services use, Handle<PlayButtonController> panel) {
    use.Cameras.MetaPerspectiveCamera().GetNode().SetActive(false);
    use.Statistics.SendActionsEvent({.name1 = "tabs", .actionType = "tap", .name2 = "home", .name3 = "start_button"});
    // Stays off through the whole load, so no input of this source arrives between two scenes.
    use.Input.SetInputEnabled(InputSource::LoadLevel, false);
    try {
        co_await use.Levels.LoadNextLevel();
        co_await use.SceneFlow.SwitchSceneAsync(Scene::Core, {.ChangeView = false, .MinimumSeconds = 0.0f});
    } catch (const std::exception& error) {
        // The home screen stays: it must take input again, and its button another tap.
        Log::Error("The next battle could not be opened: {}", error.what());
        // The meta camera was switched off above, so the view has to be brought back before the
        // player can go on.
        use.Cameras.TransitionToMeta();
        if (panel)
            panel->Recover();
    }
    // Reached after success and after a caught failure alike.
    use.Input.SetInputEnabled(InputSource::LoadLevel, true);
}

void PlayButtonController::Recover() {
    _clicked = false;
}

} // namespace Ember

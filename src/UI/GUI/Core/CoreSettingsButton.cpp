/*
 * Connects the settings popup with the battle scene: opening it pauses the battle, resuming closes
 * it and lets the battle run, and quitting asks the scene for its result. The scene is looked up
 * at each click, and without one the click does nothing. Once the quit has gone through,
 * _quitClicked blocks further pausing, resuming and quitting.
 */
#include "UI/GUI/Core/CoreSettingsButton.h"

#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Sound/ISoundManager.h"
#include "Core/User/IUserController.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"

#include <utility>

namespace Ember {

CoreSettingsButton::CoreSettingsButton(Node& node, const Parts& parts, ISceneFlowManager& sceneFlow,
                                       ISoundManager& sound, IUserController& users)
    : BaseUIController(node), _parts(parts), _sceneFlow(sceneFlow) {
    UnlockClickingAfterAnim = true;
    // The lambdas refer to the services directly, so users and sound must outlive these bindings.
    Keep(parts.Sound.Bind([&users] { return users.User().IsActiveSFX; }, [&sound] { sound.ToggleSound(); }));
    Keep(parts.Music.Bind([&users] { return users.User().IsActiveMusic; }, [&sound] { sound.ToggleMusic(); }));
    Keep(parts.Settings.Clicked.Subscribe([this] { SetPause(true); }));
    Keep(parts.Resume.Clicked.Subscribe([this] { SetPause(false); }));
    Keep(parts.Quit.Clicked.Subscribe([this] { QuitButtonClick(); }));
}

void CoreSettingsButton::SetPause(bool isPaused) {
    auto* scene = _sceneFlow.GetSceneController<BaseCoreSceneBehaviour>();
    // A battle that was quit must not go on to an ending of its own.
    if (_quitClicked || !scene)
        return;
    scene->SetPause(isPaused);
    _parts.Popup.SetActive(isPaused);
}

void CoreSettingsButton::QuitButtonClick() {
    auto* scene = _sceneFlow.GetSceneController<BaseCoreSceneBehaviour>();
    // The scene is tested first, so that a click without one leaves the flag unset and the player
    // can try again. The exchange lets only the first successful click through.
    if (!scene || std::exchange(_quitClicked, true))
        return;
    _parts.Resume.Interactable = _parts.Quit.Interactable = false;
    scene->ShowResult(false, true);
}

} // namespace Ember

/*
 * Decides, when the home scene appears or a caller asks, whether the end-of-content window is due,
 * and keeps the record of what the player has seen. The scene event leads to Check, which reads
 * the saved game data and asks for the window but writes nothing. The record is made in
 * WindowClose, so a window that was requested and not yet closed still counts as unseen. The three
 * public send methods share one helper, which gives their events a common name.
 */
#include "UI/GUI/Meta/CompletedGameController.h"

#include "Core/Flow/ISceneFlowManager.h"
#include "Core/User/IUserController.h"
#include "Core/Utils/VersionOrigin.h"
#include "Core/View/IViewManager.h"
#include "Game/Meta/OpenIconsController.h"

#include <algorithm>

namespace Ember {
namespace {

bool Contains(const std::vector<int>& list, int value) {
    return std::ranges::find(list, value) != list.end();
}

void AddOnce(std::vector<int>& list, int value) {
    if (!Contains(list, value))
        list.push_back(value);
}

} // namespace

CompletedGameController::CompletedGameController(Services services) : _services(std::move(services)) {
    _sceneShown = _services.SceneFlow.OnAfterShow.Subscribe([this](Scene scene) { CheckAfterShow(scene); });
}

// When no scene came before the home scene, the check is forced. Forcing skips the version test
// alone; the tutorial, location and quest tests still hold.
void CompletedGameController::CheckAfterShow(Scene scene) {
    if (scene == Scene::Meta)
        Check(_services.SceneFlow.PreviousScene() == Scene::NONE);
}

void CompletedGameController::Check(bool showForce) {
    const UserGameData& game = _services.Users.User().GameData;
    if (_services.IsTutorialActive() || game.CurrentLocationIndex < game.ShowCompletedWindowFromLocationIndex ||
        _services.OpenIcons.IsQuestsShouldBeOpened())
        return;
    const int version = _services.Version.GetIntAppVersion();
    if (!showForce && Contains(game.ShowedForVersions, version))
        return;
    // A location already on the list blocks the window, unless the last location is completed and
    // its final window has not been closed. With location 12 on the list and LastLocationCompleted
    // newly true, the window comes once more at 12, now with a true argument.
    const bool finalWindowDue = game.LastLocationCompleted && !game.ShowedFinalCompletedWindow;
    if (Contains(game.ShowedForLocationIndexes, game.CurrentLocationIndex) && !finalWindowDue)
        return;
    _services.Views.Show(Window::CompleteGameWindow, {.Argument = game.LastLocationCompleted,
                                                      .WithHide = Window::Empty,
                                                      .BlockSwitchPanel = true,
                                                      .ForceOpen = true,
                                                      .DelaySec = 0.5f});
}

void CompletedGameController::SendShow(std::string stepName) {
    Send("show", std::move(stepName));
}

void CompletedGameController::SendNext(std::string stepName, std::string /*text*/) {
    Send("next", std::move(stepName));
}

void CompletedGameController::SendClose(std::string stepName, std::string /*text*/) {
    Send("close", std::move(stepName));
}

// Has to run when the window closes, or the same location passes the tests in Check again. The
// version is noted together with the final window, not with the earlier ones. Repeated calls add
// no duplicates to either list.
void CompletedGameController::WindowClose() {
    UserGameData& game = _services.Users.User().GameData;
    if (game.LastLocationCompleted) {
        game.ShowedFinalCompletedWindow = true;
        AddOnce(game.ShowedForVersions, _services.Version.GetIntAppVersion());
    }
    AddOnce(game.ShowedForLocationIndexes, game.CurrentLocationIndex);
    _services.Users.RequestSave();
}

void CompletedGameController::Send(std::string actionType, std::string stepName) {
    _services.SendAction({.name1 = "complete_game", .actionType = std::move(actionType), .name2 = std::move(stepName)});
}

} // namespace Ember

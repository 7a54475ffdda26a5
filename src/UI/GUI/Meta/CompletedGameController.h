#pragma once

#include "Core/Flow/Scene.h"
#include "Core/Statistic/ActionEvent.h"
#include "Engine/Base/Event.h"

#include <functional>
#include <string>

namespace Ember {

class IUserController;
class ISceneFlowManager;
class IViewManager;
class OpenIconsController;
class VersionOrigin;

/// Shows the end-of-content window once the player has gone far enough through the locations, remembers for which
/// location and version it was shown, and reports the steps of that window and of the survey.
class CompletedGameController {
public:
    struct Services {
        IViewManager& Views;
        ISceneFlowManager& SceneFlow;
        IUserController& Users;
        std::function<void(const ActionEvent&)> SendAction;
        const OpenIconsController& OpenIcons;
        const VersionOrigin& Version;
        /// While a tutorial runs nothing else is offered.
        std::function<bool()> IsTutorialActive;
    };

    explicit CompletedGameController(Services services);

    /// `showForce` shows it again for a version that has seen it.
    void Check(bool showForce);
    void SendShow(std::string stepName);
    void SendNext(std::string stepName, std::string text = {});
    void SendClose(std::string stepName, std::string text = {});
    /// From 1, as the player rated the game.
    void SetStar(int star) { _star = star; }
    int Star() const { return _star; }
    /// Records that the window has been seen for this location, and saves.
    void WindowClose();

private:
    void CheckAfterShow(Scene scene);
    void Send(std::string actionType, std::string stepName);

    Services _services;
    int _star = 0;
    Subscription _sceneShown;
};

} // namespace Ember

#pragma once

#include "Core/View/BaseUIController.h"

// The home screen's smaller pieces that no flow opens by name: a tutorial or another window may.
namespace Ember {

class Button;
class ISceneFlowManager;
class IUserController;
class IViewManager;
class LocationController;
class StartLevelController;
class TextLabel;

/// The name of the location being played and how much of it has been explored.
class LocationNamePanel : public BaseUIController {
public:
    struct Parts {
        TextLabel& Text;
        TextLabel& TilesText;
    };

    LocationNamePanel(Node& node, const Parts& parts, const LocationController& locations, IUserController& users);

    void TranslateTerms() override;

private:
    Parts _parts;
    const LocationController& _locations;
    IUserController& _users;
};

/// Offers the next battle at once.
class MetaReloadPopup : public BaseUIController {
public:
    struct Parts {
        Button& Exit;
        Button& Continue;
    };
    struct Services {
        IViewManager& Views;
        ISceneFlowManager& SceneFlow;
        StartLevelController& Levels;
    };

    MetaReloadPopup(Node& node, const Parts& parts, const Services& services);

private:
    /// Runs on after the popup has gone.
    static Task<> ContinueAsync(Services use);

    Parts _parts;
    Services _use;
};

enum class LogoPopupType { None, BigWin, BadLuck };

/// A logo that shakes in and goes: a big win, or bad luck.
class LogoPopupView : public Component {
public:
    LogoPopupView(Node& node, Node& bigWinLogo, Node& badLuckLogo);

    Task<> ShowAsync(LogoPopupType type);

private:
    Handle<Node> _bigWinLogo, _badLuckLogo;
};

} // namespace Ember

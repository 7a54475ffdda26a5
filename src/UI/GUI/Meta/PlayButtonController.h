#pragma once

#include "Core/View/BaseUIController.h"
#include "Engine/Base/Lazy.h"
#include "UI/GUI/Meta/UnlockIconHosts.h"

namespace Ember {

class Button;
class IInputController;
class IQuestsController;
class ISceneFlowManager;
class StartLevelController;
class StatisticActionsController;
class TextLabel;
class VirtualCameraManager;

/// The home screen's Play button: one tap loads the next level and opens its battle. When the quests are on, a
/// button that opens them stands in its place.
class PlayButtonController : public BaseUIController, public IQuestsButtonHost {
public:
    struct Parts {
        Button& StartButton;
        Button& ShowStarsWindowButton;
        TextLabel& StartButtonText;
        TextLabel& ShowStarsButtonText;
        CanvasGroup& ButtonCanvasGroup;
    };
    struct Services {
        ISceneFlowManager& SceneFlow;
        Lazy<IQuestsController> Quests; // none: no quests
        StartLevelController& Levels;
        StatisticActionsController& Statistics;
        VirtualCameraManager& Cameras;
        IInputController& Input;
    };

    PlayButtonController(Node& node, const Parts& parts, const Services& services);

    Task<> Show() override;
    void TranslateTerms() override;

    /// For the feature-unlock window, while it flies an icon past.
    void ShowButton() override;
    void HideButton() override;
    RectTransform* GetQuestsButtonTransform() override;

    Button& ShowStarsWindowButton() const { return _parts.ShowStarsWindowButton; }
    /// Starts the next battle, once in the panel's life unless that fails.
    void StartLevelClick();

private:
    bool IsShowQuests() const;
    /// Runs on after the home screen, and the panel with it, has gone.
    static Task<> StartLevelClickAsync(Services use, Handle<PlayButtonController> panel);
    void Recover();

    Parts _parts;
    Services _use;
    bool _clicked = false;
};

} // namespace Ember

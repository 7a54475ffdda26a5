#pragma once

#include "Core/View/BaseUIController.h"
#include "UI/GUI/Common/SwitchView.h"

namespace Ember {

class BaseCoreSceneBehaviour;
class ISceneFlowManager;
class ISoundManager;
class IUserController;
class IViewManager;
class RewardController;

/// A pause screen whose exit goes straight to the home screen, with the gold won so far and no result window.
class CorePausePanel : public BaseUIController {
public:
    struct Parts {
        Button &Close, &Exit;
        SwitchView Sound, Vibration;
    };
    struct Services {
        IViewManager& Views;
        ISceneFlowManager& SceneFlow;
        IUserController& Users;
        ISoundManager& Sound;
        RewardController& Rewards;
    };

    CorePausePanel(Node& node, const Parts& parts, const Services& services);

    Task<> Show() override;

private:
    void TogglePause();
    void ToggleVibration();
    void Exit();

    Services _use;
    Handle<BaseCoreSceneBehaviour> _scene;
    bool _hasExited = false;
};

/// Asks one question. The answer stays, so every later wait ends at once.
class CoreYesNoPanel : public BaseUIController {
public:
    struct Parts {
        Button &Yes, &No;
    };

    CoreYesNoPanel(Node& node, const Parts& parts);

    /// Cancelled when the panel goes without an answer.
    Task<bool> WaitResultAsync() { return Tasks().Share(WaitForAnswer()); }

private:
    Task<bool> WaitForAnswer();

    std::optional<bool> _result;
};

} // namespace Ember

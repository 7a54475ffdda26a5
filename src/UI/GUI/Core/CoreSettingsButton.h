#pragma once

#include "Core/View/BaseUIController.h"
#include "UI/GUI/Common/SwitchView.h"

namespace Ember {

class ISceneFlowManager;
class ISoundManager;
class IUserController;

/// The battle's settings button, and the popup that holds the battle paused while it is open.
class CoreSettingsButton : public BaseUIController {
public:
    struct Parts {
        Button &Settings, &Resume, &Quit;
        SwitchView Sound, Music;
        Node& Popup; // with the blocker behind it
    };

    CoreSettingsButton(Node& node, const Parts& parts, ISceneFlowManager& sceneFlow, ISoundManager& sound,
                       IUserController& users);

    void ShowButton() { GetNode().SetActive(true); }
    void HideButton() { GetNode().SetActive(false); }

private:
    void SetPause(bool isPaused);
    void QuitButtonClick();

    Parts _parts;
    ISceneFlowManager& _sceneFlow;
    bool _quitClicked = false;
};

} // namespace Ember

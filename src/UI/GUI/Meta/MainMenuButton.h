#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Ember {

class Button;
class Image;
class RectTransform;

enum class MainMenuButtonState { None, Active, Enabled, Disabled };

/// One tab of the home screen's tab bar. Only an enabled tab takes taps: the open one and the locked ones do not.
class MainMenuButton : public Component {
public:
    struct Parts {
        Button& Click;
        Image& Icon;
        Node &ActiveState, &EnabledState, &DisabledState;
        Node* Notif = nullptr; // the badge, on the tabs that have one
        Image* Glow = nullptr; // pulses behind the badge
    };

    MainMenuButton(Node& node, const Parts& parts);

    Button& GetButton() const { return _parts.Click; }
    MainMenuButtonState CurrentState() const { return _state; }
    void SetState(MainMenuButtonState state);
    /// The badge pulses unless the tab is open.
    void ShowNotification(bool show);
    void OpenIcon() { SetState(MainMenuButtonState::Enabled); }
    void CloseIcon() { SetState(MainMenuButtonState::Disabled); }
    /// Where the tab's icon stands.
    RectTransform& GetIconTransform() const;
    bool IsGlowing() const { return _fadeSequence.IsActive(); }

private:
    void OnDestroy() override { _fadeSequence.Kill(); }
    void StopGlow();

    Parts _parts;
    MainMenuButtonState _state = MainMenuButtonState::None;
    Sequence _fadeSequence;
};

} // namespace Ember

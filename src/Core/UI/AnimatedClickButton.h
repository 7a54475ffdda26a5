#pragma once

#include "Core/UI/PointEventsReceiver.h"
#include "Engine/Tween/Tween.h"

namespace Ember {

class Button;
class CanvasGroup;
class Image;
class IVibrationController;

/// A button that shrinks and vibrates when pressed and bounces when released. It takes over a plain button, and raises
/// that one's `Clicked` at the start of the bounce, so the press is seen before the window reacts.
class AnimatedClickButton : public Component {
public:
    enum class SelectionState { Pressed, Disabled };

    struct Parts {
        Handle<PointEventsReceiver> Receiver;
        Handle<Button> WindowButton{};
        Handle<Image> Face{};
        Handle<CanvasGroup> Group{}; // if not given, the outermost one above
        Handle<PointEventsReceiver> AdditionalReceiver{};
    };

    AnimatedClickButton(Node& node, const Parts& parts, IVibrationController& vibration);

    Vec2 PeakScale{0.05f};    // added to the rest scale at the top of the bounce
    Vec2 ReducedScale{0.05f}; // taken from it while pressed
    float ReduceDuration = 0.05f;
    bool NeedVibration = true;
    bool ChangeButtonSprite = false;
    /// Shown while the button is not interactable.
    Handle<Node> DisabledParent;

    /// A bounce has run to its end.
    Event<> OnAnimationsFinished;

    Button* GetButton() const { return _parts.WindowButton.Get(); }
    bool IsButtonAssigned() const { return GetButton() != nullptr; }
    bool IsGroupInteractable() const;
    bool IsAnyAnimPlaying() const { return _shrink.IsActive() || _bounce.IsActive(); }

    /// The node that is scaled; the button's own at first.
    void SetTransform(Node& node);
    /// Only the look: an inactive button is grey, and still clicks.
    void Active(bool isActive);
    void Interactable(bool isInteractable);
    void TriggerWindowButton();

private:
    void PlayPointerDownAnim();
    void PlayPointerUpAnim(const PointerEvent& event);
    void MarkPointExited();
    void AnimateBounce(bool escaped);
    void TryChangeButtonSprite(SelectionState state);

    Parts _parts;
    IVibrationController& _vibration;
    Handle<Node> _animated;
    Vec3 _startScale;
    Tween _shrink;
    Tween _bounce;
    bool _buttonEscaped = false;
    bool _buttonPressed = false;
};

} // namespace Ember

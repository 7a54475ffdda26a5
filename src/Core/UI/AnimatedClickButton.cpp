/*
 * Pointer events from up to two receivers drive two flags and two tweens. A press sets
 * `_buttonPressed` and starts the shrink, an exit only marks the press as escaped, and a release
 * decides whether it counts as a click and starts the bounce, which raises the click. The group's
 * lock is asked again at each of these stages, since a window may lock its input in the middle of
 * a press.
 */
#include "Core/UI/AnimatedClickButton.h"

#include "Core/Haptics/IVibrationController.h"
#include "Engine/Scene/Node.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"

namespace Ember {

namespace {

constexpr float SwellSeconds = 0.15f;
constexpr float SettleSeconds = 0.1f;
constexpr float EscapeDistance = 20.0f; // screen pixels: a finger that slips less than this off the edge still clicks
// Bounds the walk up the tree: with twelve nested groups the eleventh is taken.
constexpr int MaxGroupClimbs = 10;

CanvasGroup* FindOutermostGroup(const Node& node) {
    auto* group = node.FindInParents<CanvasGroup>();
    for (int climb = 0; group && climb < MaxGroupClimbs; ++climb) {
        // The search goes on from the parent of the group's node, so that a climb cannot find the
        // same group again.
        const Node* parent = group->GetNode().Parent();
        auto* outer = parent ? parent->FindInParents<CanvasGroup>() : nullptr;
        if (!outer)
            break;
        group = outer;
    }
    return group;
}

} // namespace

AnimatedClickButton::AnimatedClickButton(Node& node, const Parts& parts, IVibrationController& vibration)
    : Component(node), _parts(parts), _vibration(vibration), _animated(node), _startScale(node.LocalScale()) {
    if (Button* button = GetButton()) {
        // The plain button must not answer the pointer itself, as its `Clicked` is raised from the
        // bounce; it should not look grey for that either.
        button->Interactable = false;
        button->GreyWhenDisabled = false;
    }
    if (!_parts.Group)
        _parts.Group = FindOutermostGroup(node);
    for (const auto& receiver : {parts.Receiver, parts.AdditionalReceiver}) {
        if (!receiver)
            continue;
        Keep(receiver->OnPointerDowned.Subscribe([this](const PointerEvent&) { PlayPointerDownAnim(); }));
        Keep(receiver->OnPointerUpped.Subscribe([this](const PointerEvent& event) { PlayPointerUpAnim(event); }));
        Keep(receiver->OnPointerExited.Subscribe([this](const PointerEvent&) { MarkPointExited(); }));
    }
}

bool AnimatedClickButton::IsGroupInteractable() const {
    // The groups above count too: a window's input lock must stop a button that has a group of its own.
    return !_parts.Group || GroupsAllowInteraction(_parts.Group->GetNode());
}

void AnimatedClickButton::SetTransform(Node& node) {
    _animated = node;
}

void AnimatedClickButton::Active(bool isActive) {
    if (_parts.Face)
        _parts.Face->Grey = !isActive;
}

void AnimatedClickButton::Interactable(bool isInteractable) {
    // Without a group nothing can be locked, so `DisabledParent` keeps its state too.
    if (!_parts.Group)
        return;
    _parts.Group->Interactable = isInteractable;
    if (DisabledParent)
        DisabledParent->SetActive(!isInteractable);
}

void AnimatedClickButton::TriggerWindowButton() {
    if (Button* button = GetButton())
        button->Clicked.Raise();
}

void AnimatedClickButton::PlayPointerDownAnim() {
    if (!IsGroupInteractable())
        return;
    // Both tweens write the same scale, so the old ones go first. The targets are counted from
    // `_startScale` and not from the present scale, so quick presses do not add up: from 1.0 the
    // button goes to 0.95, then 1.05, then 1.0.
    _shrink.Kill();
    _bounce.Kill();
    TryChangeButtonSprite(SelectionState::Pressed);
    _buttonEscaped = false;
    _buttonPressed = true;
    // A sequence, so that it dies with this component and not with the scaled node.
    _shrink = Tweens::Of(*this).NewSequence(*this).Append(
        TweenScale(*_animated, _startScale - Vec3(ReducedScale, 0.0f), ReduceDuration));
    if (NeedVibration)
        _vibration.VibrateEffect(VibrationEffect::VERY_SHORT_VIBRATION);
}

void AnimatedClickButton::MarkPointExited() {
    if (IsGroupInteractable() && _buttonPressed)
        _buttonEscaped = true;
}

void AnimatedClickButton::PlayPointerUpAnim(const PointerEvent& event) {
    // A press that began while the button was locked is no click; one that got locked meanwhile still springs back.
    if (!std::exchange(_buttonPressed, false))
        return;
    // Both conditions are needed: a finger that left the button but moved only 12 pixels still
    // clicks, and so does one that moved 30 pixels without leaving it.
    const bool slidAway = _buttonEscaped && glm::distance(event.PressPosition, event.Position) > EscapeDistance;
    const bool escaped = slidAway || event.Cancelled || !IsGroupInteractable();
    TryChangeButtonSprite(SelectionState::Disabled);
    // A tap shorter than `ReduceDuration` lets the shrink finish first, so that the two tweens do
    // not pull at the scale together.
    if (_shrink.IsActive())
        _shrink.OnComplete([this, escaped] { AnimateBounce(escaped); });
    else
        AnimateBounce(escaped);
}

void AnimatedClickButton::AnimateBounce(bool escaped) {
    const Vec3 rest(Vec2(_startScale), _animated->LocalScale().z);
    const auto click = [this, escaped] {
        // Asked again because the group may have been locked while the bounce waited for the
        // shrink.
        if (!escaped && IsGroupInteractable())
            TriggerWindowButton();
    };
    _bounce = Tweens::Of(*this)
                  .NewSequence(*this)
                  .InsertCallback(0.0f, click)
                  .Append(TweenScale(*_animated, rest + Vec3(PeakScale, 0.0f), SwellSeconds))
                  .Append(TweenScale(*_animated, rest, SettleSeconds))
                  .OnComplete([this] { OnAnimationsFinished.Raise(); });
}

void AnimatedClickButton::TryChangeButtonSprite(SelectionState state) {
    const Button* button = GetButton();
    if (ChangeButtonSprite && button && _parts.Face)
        _parts.Face->OverridePicture =
            state == SelectionState::Pressed ? button->PressedSprite : button->DisabledSprite;
}

} // namespace Ember

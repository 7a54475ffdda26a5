/*
 * Switches a tab button between its looks and runs the endless pulse behind its badge. SetState
 * and ShowNotification depend on each other: opening a tab stops the pulse, and an open tab does
 * not start one, so the badge has to be shown again after the tab is left for the pulse to return.
 */
#include "UI/GUI/Meta/MainMenuButton.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiTweens.h"

namespace Ember {
namespace {

constexpr float GlowAlpha = 0.9f;
constexpr float GlowSeconds = 1.0f;

} // namespace

MainMenuButton::MainMenuButton(Node& node, const Parts& parts) : Component(node), _parts(parts) {}

void MainMenuButton::SetState(MainMenuButtonState state) {
    _state = state;
    _parts.Click.Interactable = state == MainMenuButtonState::Enabled;
    _parts.ActiveState.SetActive(state == MainMenuButtonState::Active);
    _parts.EnabledState.SetActive(state == MainMenuButtonState::Enabled);
    _parts.DisabledState.SetActive(state == MainMenuButtonState::Disabled);
    if (state == MainMenuButtonState::Active && _parts.Notif)
        StopGlow();
}

void MainMenuButton::ShowNotification(bool show) {
    if (!_parts.Notif)
        return;
    _parts.Notif->SetActive(show);
    if (_state == MainMenuButtonState::Active || !show || !_parts.Glow)
        return;
    _fadeSequence.Kill(true);
    _fadeSequence = Tweens::Of(*this).NewSequence(*this);
    // One loop takes two seconds, one up to 0.9 and one back to 0, so the restart joins without a
    // jump.
    _fadeSequence.Append(TweenFade(*_parts.Glow, GlowAlpha, GlowSeconds).SetEase(Ease::InOutSine))
        .Append(TweenFade(*_parts.Glow, 0.0f, GlowSeconds).SetEase(Ease::InOutSine))
        .SetLoops(-1, LoopType::Restart);
}

RectTransform& MainMenuButton::GetIconTransform() const {
    return _parts.Icon.GetRect();
}

// The sequence may be stopped halfway through a pulse, so the alpha is put back to zero by hand.
void MainMenuButton::StopGlow() {
    _fadeSequence.Kill(true);
    if (_parts.Glow)
        _parts.Glow->Tint = _parts.Glow->Tint.WithAlpha(0.0f);
}

} // namespace Ember

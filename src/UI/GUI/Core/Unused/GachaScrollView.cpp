/*
 * Moves a row of cards by swipes and closes a reward message on confirmation. A finger that lands
 * on the carousel is remembered by id; its moves shift the scroll view, and its release picks an
 * index for SnapTo, which tweens to that card. New drags are refused while a snap runs. Enabling
 * subscribes to the input and returns to the first card; disabling drops the finger, the tween and
 * the subscriptions.
 */
#include "UI/GUI/Core/Unused/GachaScrollView.h"

#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"

namespace Ember {
namespace {

// Negative because a drag to the left must raise the scroll position; a drag across the full
// screen width shifts it by 0.3.
constexpr float ScrollPerScreenWidth = -0.3f;

} // namespace

GachaRewardView::GachaRewardView(Node& node, TextLabel& text, Button& ok) : Component(node), _text(text) {
    Keep(ok.Clicked.Subscribe([this] { Hide(); }));
}

void GachaRewardView::Show(std::string text, std::function<void()> onHide) {
    _text.SetText(std::move(text));
    _onHide = std::move(onHide);
    GetNode().SetActive(true);
}

void GachaRewardView::Hide() {
    // The callback is taken out before it runs, so a callback that calls Hide itself does not run
    // twice.
    if (const auto onHide = std::exchange(_onHide, {}))
        onHide();
    GetNode().SetActive(false);
}

GachaScrollView::GachaScrollView(Node& node, ScrollView& scroll) : Component(node), _scroll(scroll) {
    scroll.SetEnabled(false);
}

void GachaScrollView::OnEnable() {
    Input& input = GetWorld().System<Input>();
    _gestures += input.FingerDown.Subscribe([this](const Finger& finger) { OnFingerDown(finger); });
    _gestures += input.FingerUpdate.Subscribe([this](const Finger& finger) { OnFingerUpdate(finger); });
    _gestures += input.FingerUp.Subscribe([this](const Finger& finger) { OnFingerUp(finger); });
    SnapTo(0);
}

void GachaScrollView::OnDisable() {
    _gestures.Clear();
    _finger.reset();
    _snap.Kill();
}

void GachaScrollView::OnFingerDown(const Finger& finger) {
    if (!_snap.IsActive() && RectOf(GetNode()).ContainsScreenPoint(finger.Position))
        _finger = finger.Id;
}

void GachaScrollView::OnFingerUpdate(const Finger& finger) {
    if (_finger != finger.Id || _snap.IsActive())
        return;
    const float swiped = (finger.Position.x - finger.StartPosition.x) / GetWorld().System<Screen>().Size.x;
    _scroll.SetNormalizedPosition({RestingPosition() + swiped * ScrollPerScreenWidth, 0.0f});
}

void GachaScrollView::OnFingerUp(const Finger& finger) {
    if (_finger != finger.Id)
        return;
    _finger.reset();
    const float swiped = finger.Position.x - finger.StartPosition.x;
    // With a minimum of 100, a swipe of -150 goes one card on, +150 one card back, and 50 returns
    // to the same card.
    SnapTo(_currentIndex + (swiped <= -MinSwipeDistance) - (swiped >= MinSwipeDistance));
}

void GachaScrollView::SnapTo(int index) {
    // The outer max comes last so that an empty list, whose last index is -1, still gives 0.
    _currentIndex = std::max(std::min(index, static_cast<int>(Items.size()) - 1), 0);
    _snap.Kill();
    _snap = TweenScroll(_scroll, {RestingPosition(), 0.0f}, SnapDuration).SetEase(Ease::InOutSine);
}

float GachaScrollView::RestingPosition() const {
    // Of five cards, index 2 rests at 2/4 = 0.5. Fewer than two cards rest at 0, which avoids a
    // division by zero.
    return Items.size() < 2 ? 0.0f : static_cast<float>(_currentIndex) / static_cast<float>(Items.size() - 1);
}

} // namespace Ember

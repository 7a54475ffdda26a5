/*
 * Runs the show and hide of a window as timed coroutines: each locks input, builds a tween
 * sequence, waits for its duration and then raises its event. The sequences come from the node's
 * BaseWindowView or from an override, and the lock acts through the canvas group and the scroll
 * views below the node.
 */
#include "Core/View/BaseUIController.h"

#include "Core/View/BaseWindowView.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/ScrollView.h"

namespace Ember {
namespace {

constexpr float UnlockDelay = 0.5f;
constexpr float BrokenAnimationDuration = 0.5f;

} // namespace

Task<> BaseUIController::Show() {
    SetLocalLock(true);
    _windowClosedCallbackReceiver.Reset();
    ShowStarted = true;

    const std::string id = GetNode().Name() + "_show_anim";
    const Sequence sequence = Tweens::Of(*this).NewSequence(*this);
    sequence.SetAutoKill(false).OnKill([this, id] { _baseLogger.Log("{} was killed", id); });
    _baseLogger.Log("{} was started", id);

    // Stands in when building the animation throws, so that a broken animation still ends in a
    // shown, unlocked window.
    float duration = BrokenAnimationDuration;
    try {
        MakeShowAnimation(sequence);
        duration = sequence.Duration();
    } catch (const std::exception& error) {
        _baseLogger.LogError("{}", error.what());
    }

    // Read once before the wait, so changing the flag during the animation has no effect. By
    // default a one-second animation accepts input from its middle on.
    const bool unlocksAtEnd = UnlockClickingAfterAnim;
    if (!unlocksAtEnd)
        Tasks().Run(UnlockAfter(UnlockDelay));
    co_await GetScheduler().Delay(duration);

    sequence.Kill(true);
    Shown = true;
    if (unlocksAtEnd)
        SetLocalLock(false);
    if (!HideInProcess)
        OnShow.Raise();
}

Task<> BaseUIController::ShowWithArgument(std::any, Handle<IWindowClosedCallbackReceiver> receiver, Window window) {
    ThisWindow = window;
    // Show clears the receiver as it starts, so the new one is stored after the call; the other
    // way round it would be lost.
    Task<> show = Show();
    _windowClosedCallbackReceiver = std::move(receiver);
    return show;
}

Task<> BaseUIController::Hide() {
    SetLocalLock(true);
    HideInProcess = true;

    const Sequence sequence = Tweens::Of(*this).NewSequence(*this);
    MakeHideAnimation(sequence);
    co_await GetScheduler().Delay(sequence.Duration());

    SetLocalLock(false);
    OnHide.Raise();
}

void BaseUIController::SetLocalLock(bool isLocked) {
    _localLock = isLocked;
    UpdateLock();
}

// Without a canvas group only the flag changes, and the scroll views stay enabled too.
void BaseUIController::UpdateLock() {
    if (!_canvasGroup)
        return;
    _canvasGroup->Interactable = !_localLock;
    EnableScrollRects(!_localLock);
}

void BaseUIController::EnableScrollRects(bool isActive) {
    for (ScrollView* view : GetNode().FindAllInChildren<ScrollView>())
        view->SetEnabled(isActive);
}

void BaseUIController::PrepareLinks() {
    _canvasGroup = GetNode().Find<CanvasGroup>();
    _windowView = GetNode().Find<BaseWindowView>();
}

void BaseUIController::MakeShowAnimation(const Sequence& sequence) {
    if (_windowView)
        sequence.Append(_windowView->GetShowSequence());
}

void BaseUIController::MakeHideAnimation(const Sequence& sequence) {
    if (_windowView)
        sequence.Append(_windowView->GetHideSequence());
}

Task<> BaseUIController::UnlockAfter(float seconds) {
    co_await GetScheduler().Delay(seconds);
    SetLocalLock(false);
}

} // namespace Ember

#pragma once

#include "Core/Utils/Logger.h"
#include "Core/View/BaseViewerController.h"
#include "Core/View/ViewIds.h"
#include "Engine/Scene/Node.h"
#include "Engine/Tween/Tween.h"

#include <any>

namespace Ember {

class BaseWindowView;
class CanvasGroup;

/// Travels with a window request, for a window that wants to report how it ended.
class IWindowClosedCallbackReceiver {
public:
    virtual ~IWindowClosedCallbackReceiver() = default;
    virtual void OnWindowClosed(Window window, bool wasWindowActionSuccessful) = 0;
};

/// The root component of every window and panel. It is shown once and hidden once: the view manager makes a new one
/// each time. Add it after the node's `CanvasGroup` (without one it cannot be locked) and `BaseWindowView`.
class BaseUIController : public BaseViewerController {
public:
    using BaseViewerController::BaseViewerController;

    /// Locks the input, plays the show animation, and unlocks.
    Task<> Show() override;
    /// How a window, or a panel with a parameter, is shown. It ends in `Show`.
    virtual Task<> ShowWithArgument(std::any argument, Handle<IWindowClosedCallbackReceiver> receiver, Window window);
    Task<> Hide() override;

    /// Reads the texts again after a change of language.
    virtual void TranslateTerms() {}

    /// True for one that says itself, through `TriggerShown`, when it counts as shown.
    virtual bool CustomAnimationDuration() const { return false; }
    void TriggerShown() { ShowAnimationsComplete.Raise(); }
    /// A hook for animations that name their events; no window has one.
    void TriggerCustomEvent(std::string_view /*eventName*/) {}

    bool LocalLock() const { return _localLock; }
    void SetLocalLock(bool isLocked);
    void UpdateLock();
    void EnableScrollRects(bool isActive);

    bool UiActive() const { return GetNode().IsActive() && !HideInProcess; }
    void ConstructLogger(const EngineLogger& logger) { _baseLogger = logger; }

    Event<> OnShow; // not raised once a hide has begun
    Event<> OnHide;
    Event<> ShowAnimationsComplete;

    Window ThisWindow = Window::Empty;
    UiPanel ThisPanel = UiPanel::Empty;
    /// Takes input when its show animation ends, instead of half a second after it began.
    bool UnlockClickingAfterAnim = false;
    bool ShowStarted = false;
    bool Shown = false;
    bool HideInProcess = false;
    bool AnimationsComplete = false;

protected:
    void OnCreated() override { PrepareLinks(); }
    virtual void PrepareLinks();
    virtual void MakeShowAnimation(const Sequence& sequence);
    virtual void MakeHideAnimation(const Sequence& sequence);

    Handle<CanvasGroup> _canvasGroup;
    Handle<IWindowClosedCallbackReceiver> _windowClosedCallbackReceiver;

private:
    Task<> UnlockAfter(float seconds);

    TypedLogger<BaseUIController> _baseLogger{EngineLogger()};
    Handle<BaseWindowView> _windowView;
    bool _localLock = false;
};

/// A window that is opened with a `T`. Without one, or with something else, it gets the zero value.
template <class T>
class TypedUIController : public BaseUIController {
public:
    using BaseUIController::BaseUIController;

    Task<> ShowWithArgument(std::any argument, Handle<IWindowClosedCallbackReceiver> receiver, Window window) override {
        const T* data = std::any_cast<T>(&argument);
        HandleArguments(data ? *data : T{});
        co_await BaseUIController::ShowWithArgument(std::move(argument), std::move(receiver), window);
    }

    T Argument{};

protected:
    /// Runs before anything is visible, and before `ThisWindow` is set.
    virtual void HandleArguments(const T& data) { Argument = data; }
};

/// The panel that covers the screen behind a window and catches the input meant for what lies there.
class BlockingBackground : public BaseUIController {
public:
    using BaseUIController::BaseUIController;
};

} // namespace Ember

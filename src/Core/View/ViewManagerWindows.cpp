/*
 * Opens windows one at a time unless a request is forced, and keeps the others in a queue ordered
 * by their enum values. ShowWindow waits out a delay, has CreateWindow put up the panels, the
 * shade and the window, and then announces it. Closing runs through HideEntry and ends in
 * ServeNext, which opens the next request or tidies up the shade and panels. _openWindows and
 * _delayedShows together tell whether the queue must wait, and Tick starts it again when nothing
 * is open.
 */
#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Statistic/StatisticActionsController.h"
#include "Core/View/SafeAreaComponent.h"
#include "Core/View/ViewManager.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Ui/Canvas.h"

namespace Ember {

void ViewManager::Show(Window window, WindowOptions options) {
    _logger.Log("Request to show win: {}", window);
    // These two are read before options is moved into the request.
    const Window withHide = options.WithHide;
    const bool withHideCurrent = options.WithHideCurrent;
    WindowArguments request{window, std::move(options), !IsActive()};

    if (request.Options.ForceOpen || !IsShowingAnyWindow()) {
        _tasks.Run(ShowWindow(std::move(request)));
    } else {
        _windowsQueue.Enqueue(std::move(request), static_cast<int>(window));
        // Hiding the current window is enough to bring up the request just queued, or one ahead of
        // it, since HideEntry ends by serving the queue.
        if (!_openWindows.empty() && (withHideCurrent || GetCurrentWindow() == withHide)) {
            Hide(GetCurrentWindow());
            return;
        }
    }
    // The window named by WithHide may still be waiting in the queue, in which case its request is
    // dropped.
    RemoveFromQueue(withHide);
}

void ViewManager::Hide(Window window) {
    _tasks.Run(AsyncHide(window));
}

void ViewManager::Hide(const BaseUIController& window) {
    _tasks.Run(HideEntry(window.ThisWindow, &window));
}

Task<> ViewManager::AsyncHide(Window window) {
    const auto isHiding = [window](const OpenWindow& open) { return open.Type == window && open.IsHiding; };
    // While a window of this kind is already hiding, another call starts nothing and returns an
    // empty task that does not wait for that hide.
    return std::ranges::any_of(_openWindows, isHiding) ? Task<>() : _tasks.Share(HideEntry(window, nullptr));
}

void ViewManager::HideActiveWindow() {
    _tasks.Run(HideAsyncActiveWindow());
}

Task<> ViewManager::HideAsyncActiveWindow() {
    _logger.Log("HideActiveWindow");
    return _openWindows.empty() ? Task<>() : AsyncHide(GetCurrentWindow());
}

void ViewManager::ClearWindowsQueue() {
    _logger.Log("ClearWindowsQueue");
    _windowsQueue.Clear();
}

void ViewManager::RemoveFromQueue(Window window) {
    // WindowArguments compares by Type alone, so a request matches whatever its options are.
    _windowsQueue.Remove({window});
}

Task<> ViewManager::WaitWindowHiddenAsync(Window window) {
    return _scheduler.WaitUntil([this, window] { return !IsShowing(window); });
}

Task<> ViewManager::WaitWindowsHiddenEmptyQueueAsync() {
    // Both conditions are needed, because requests can sit in the queue with no window open until
    // the next Tick.
    return _scheduler.WaitUntil([this] { return !IsShowingAnyWindow() && !IsAnyWindowInQueue(); });
}

BaseUIController* ViewManager::Find(Window window) const {
    const auto open = std::ranges::find(_openWindows, window, &OpenWindow::Type);
    return open == _openWindows.end() ? nullptr : open->Controller.Get();
}

void ViewManager::Tick() {
    // A window that was destroyed behind the manager's back would hold up the queue for good.
    std::erase_if(_openWindows, [](const OpenWindow& open) { return !open.Controller && !open.IsHiding; });
    if (!IsShowingAnyWindow() && IsAnyWindowInQueue())
        _tasks.Run(ShowWindow(_windowsQueue.Dequeue()));
}

Task<> ViewManager::ShowWindow(WindowArguments request) {
    const Window window = request.Type;
    if (request.Options.DelaySec > 0.0f) {
        // The count makes IsShowingAnyWindow true during the delay, so that Tick does not open
        // another window meanwhile. It falls again before CreateWindow adds the entry, but no
        // co_await lies between the two, so Tick cannot run in the gap.
        ++_delayedShows;
        const ScopeExit over([this] { --_delayedShows; });
        co_await _scheduler.Delay(request.Options.DelaySec);
    }

    Handle<BaseUIController> controller;
    try {
        controller = CreateWindow(request);
        _logger.Log("Show window {}", window);
        co_await AwaitAnimation(
            controller,
            controller->ShowWithArgument(request.Options.Argument, request.Options.ClosedCallbackReceiver, window));
    } catch (...) {
        // Left standing, a window that never opened would block the screen and the queue.
        Log::Exception();
        // A window that was made closes the usual way, which also serves the queue. One that was
        // never made has no entry to hide, so the queue is served directly.
        if (controller)
            _tasks.Run(HideEntry(window, controller.Get()));
        else
            ServeNext(window);
        co_return;
    }

    // The window may have been destroyed while its animation was awaited, so the handle is tested
    // again.
    if (controller && ViewConfig::IsWindowFullscreen(window))
        SetWorldActiveFlag(false);
    AnnounceShown(window, controller.Get());
    _services.Actions->SendActionsEvent({.name1 = "window", .actionType = "open", .name2 = EnumName(window)});
}

namespace {

/// A window drawn over the panels takes its shade along, just beneath it; the shade of any other stays in place.
void DrawShadeUnder(Node& shade, const Node& window) {
    const auto* lifted = window.Find<OrderOverride>();
    auto* order = shade.Find<OrderOverride>();
    // The shade is reused from window to window, so an order left by an earlier one has to be
    // reset. A window of order 1 gives the shade 1; a following window without an override returns
    // it to the canvas's order, such as 0.
    if (!lifted && !order)
        return;
    const Canvas* canvas = shade.FindInParents<Canvas>();
    const int wanted = lifted ? lifted->Order : canvas ? canvas->Order : 0;
    if (order)
        order->Order = wanted;
    else
        shade.Add<OrderOverride>(wanted);
}

} // namespace

BaseUIController& ViewManager::CreateWindow(const WindowArguments& request) {
    const Window window = request.Type;
    Node* const givenParent = request.Options.Parent.Get();
    Node& ownParent = _services.SafeArea.GetParentForWindow(window);
    if (!request.Options.BlockSwitchPanel)
        SwitchPanelsTo(ViewConfig::GetNeededPanels(window), request.InstantHide, givenParent);
    BaseUIController* blocker = nullptr;
    // This call supplies the shade's controller, and makes the shade itself when the switch above
    // was blocked or panels are turned off. If the shade is already up, Show returns the existing
    // one.
    if (ViewConfig::WindowNeedsBack(window))
        blocker = &Show(UiPanel::BlockingBackground, &ownParent);
    WindowShowing.Raise(window);

    BaseUIController& controller = Create(EnumName(window), givenParent ? *givenParent : ownParent);
    if (blocker)
        DrawShadeUnder(blocker->GetNode(), controller.GetNode());
    _logger.Log("add window {}", window);
    // From here on the window counts as open. If Create throws, no entry is left behind, and
    // ShowWindow's handler goes to ServeNext.
    _openWindows.push_back({window, controller});
    controller.UpdateLock();
    return controller;
}

void ViewManager::AnnounceShown(Window window, BaseUIController* controller) {
    if (!controller || !controller->CustomAnimationDuration() || controller->AnimationsComplete) {
        WindowShown.Raise(window);
        return;
    }
    // The flag lets WindowShown go out once, even if the animation signal is raised again later.
    controller->Keep(controller->ShowAnimationsComplete.Subscribe([this, window, isFirst = true]() mutable {
        if (std::exchange(isFirst, false))
            WindowShown.Raise(window);
    }));
}

// With a null instance the oldest window of this kind that is not yet hiding is taken. If there is
// none, nothing is raised and the queue is not served.
Task<> ViewManager::HideEntry(Window window, const BaseUIController* instance) {
    _logger.Log("Try to hide window {}", window);
    const auto entry = std::ranges::find_if(_openWindows, [&](const OpenWindow& open) {
        return open.Type == window && open.Controller && !open.Controller->HideInProcess &&
               (!instance || open.Controller == instance);
    });
    const bool isFound = entry != _openWindows.end();
    _logger.Log("windowForHide.window = {} windowForHide.contrller = {}", isFound ? window : Window::Empty,
                isFound ? entry->Controller->GetNode().Path() : "");
    if (!isFound)
        co_return;

    // The handle is copied because listeners and the wait below may change _openWindows, which
    // would invalidate entry.
    const Handle<BaseUIController> controller = entry->Controller;
    // HideInProcess keeps a second HideEntry off this window, and IsHiding keeps Tick from erasing
    // the entry and serving the queue early. Both must be set before the first event.
    entry->IsHiding = controller->HideInProcess = true;
    // Whatever fails from here on, the window goes and the queue is served.
    const auto report = [this](const std::exception& error) {
        _logger.LogError("ViewManager exception! {}", error.what());
    };
    const auto attempt = [&](const auto& step) {
        try {
            step();
        } catch (const std::exception& error) {
            report(error);
        }
    };

    attempt([&] { WindowHidden.Raise(window); });
    _logger.Log("WindowHidden {}", window);
    if (ViewConfig::IsWindowFullscreen(window))
        SetWorldActiveFlag(true);
    try {
        co_await AwaitAnimation(controller, controller->Hide());
    } catch (const std::exception& error) {
        report(error);
    }

    if (controller)
        controller->GetNode().Destroy();
    _logger.Log("pre remove window {}", window);
    // The controller may be gone by now, so the entry is matched by the lifetime of its handle. It
    // must be erased before ServeNext, which looks at the windows still open.
    std::erase_if(_openWindows,
                  [&](const OpenWindow& open) { return open.Controller.GetLifetime() == controller.GetLifetime(); });
    _logger.Log("post remove window {}", window);
    attempt([&] { WindowFullHidden.Raise(window); });
    _logger.Log("WindowFullHidden {}", window);
    attempt([&] { ServeNext(window); });
}

// The animation is shared with the controller's own tasks, so destroying the controller ends the
// wait with OperationCancelled. Other exceptions pass on to the caller. The delay stands after the
// handler because C++ does not allow co_await inside one.
Task<> ViewManager::AwaitAnimation(Handle<BaseUIController> controller, Task<> animation) {
    try {
        co_await controller->Tasks().Share(animation);
        co_return;
    } catch (const OperationCancelled&) {
        // The controller is being destroyed right now, perhaps with the whole game. Go on from the frame loop.
    }
    co_await _scheduler.Delay(0.0);
}

void ViewManager::ServeNext(Window closed) {
    const bool hadBackground = ViewConfig::WindowNeedsBack(closed);
    if (IsAnyWindowInQueue()) {
        WindowArguments next = _windowsQueue.Dequeue();
        // The shade stays up between two windows that both need it: from ChestWindow to ShopWindow
        // it remains, from ChestWindow to HeroWindow it is hidden.
        if (hadBackground && !ViewConfig::WindowNeedsBack(next.Type))
            Hide(UiPanel::BlockingBackground);
        _tasks.Run(ShowWindow(std::move(next)));
        return;
    }

    if (hadBackground) {
        Log::Guard([this] { WindowsQueueCompleted.Raise(); });
        // Checked after the event, whose listeners may have opened a window, and against all
        // windows still open, since a forced one may need the shade too.
        if (std::ranges::none_of(_openWindows, ViewConfig::WindowNeedsBack, &OpenWindow::Type))
            Hide(UiPanel::BlockingBackground);
    }
    // The scene's panels come back only once the last window is gone.
    if (_openWindows.empty())
        SwitchPanelsTo(_services.SceneFlow->CurrentScene());
}

} // namespace Ember

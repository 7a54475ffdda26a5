#pragma once

#include "Core/View/BaseUIController.h"

namespace Ember {

/// How a window is asked for.
struct WindowOptions {
    std::any Argument;
    Handle<IWindowClosedCallbackReceiver> ClosedCallbackReceiver;
    /// For the window and the panels of its set, in place of their own roots.
    Handle<Node> Parent;
    /// Closed for this request if it is the oldest open window; taken out of the queue otherwise.
    Window WithHide = Window::Empty;
    /// Keeps the panels that are shown.
    bool BlockSwitchPanel = false;
    /// Opens on top of an open window instead of waiting for it.
    bool ForceOpen = false;
    /// If the request has to wait, closes the oldest open window.
    bool WithHideCurrent = false;
    float DelaySec = 0.0f;
};

/// Opens and closes every window and panel. Opening a window destroys the panels outside its set, and closing the last
/// one makes the scene's panels anew: keep a `Handle` to a panel, and fetch it again.
class IViewManager {
public:
    virtual ~IViewManager() = default;

    Event<Window> WindowShowing; // before it is made
    Event<Window> WindowShown;   // after its animation
    Event<Window> WindowHidden;  // before its animation
    Event<Window> WindowFullHidden;
    Event<> WindowsQueueCompleted;
    Event<UiPanel> PanelShown;
    Event<UiPanel> PanelHidden; // before its animation

    /// Makes the window inside the call unless it is delayed or has to wait in the queue.
    virtual void Show(Window window, WindowOptions options = {}) = 0;
    virtual void Hide(Window window) = 0;
    /// Ends when the window is gone, or at once when it is not open or already hiding. The hide needs no awaiter.
    virtual Task<> AsyncHide(Window window) = 0;
    /// Closes the oldest open window.
    virtual void HideActiveWindow() = 0;
    virtual void ClearWindowsQueue() = 0;
    /// Drops the waiting requests for that window.
    virtual void RemoveFromQueue(Window window) = 0;
    virtual Task<> WaitWindowHiddenAsync(Window window) = 0;
    virtual bool IsShowingAnyWindow() const = 0;

    virtual BaseUIController& Show(UiPanel panel, Node* parent = nullptr) = 0;
    virtual void Hide(UiPanel panel, bool instant = false) = 0;
    /// Hides also the panels that a switch of sets keeps.
    virtual void HidePanels(bool instant = true, const std::vector<UiPanel>& exceptPanels = {}) = 0;
    virtual void UpdatePanelsForCurrentScene() = 0;
    /// While false, panel sets do not switch.
    virtual bool ShowPanels() const = 0;
    virtual void SetShowPanels(bool showPanels) = 0;

    /// `value` false hides and locks the interface for this reason; true releases it.
    virtual void SetActiveFlag(LOCK_FLAGS flag, bool value, bool force = false) = 0;

    /// True until its hide has ended.
    template <class Id>
    bool IsShowing(Id id) const {
        return Find(id) != nullptr;
    }

    /// The controller of an open window or panel, or null. It throws when that is no `T`.
    template <class T = BaseUIController, class Id>
    T* Get(Id id) const {
        BaseUIController* controller = Find(id);
        return controller ? &dynamic_cast<T&>(*controller) : nullptr;
    }

protected:
    virtual BaseUIController* Find(Window window) const = 0;
    virtual BaseUIController* Find(UiPanel panel) const = 0;
};

} // namespace Ember

#pragma once

#include "Core/View/IViewManager.h"
#include "Core/View/ViewConfig.h"
#include "Engine/Base/Lazy.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/StableQueue.h"

namespace Ember {

class CameraManager;
class Canvas;
class FactoryService;
class ISceneFlowManager;
class SafeAreaComponent;
class StatisticActionsController;
struct NodeTemplate;

/// Makes windows and panels from the templates of their names, keeps the queue of windows, and switches panel sets.
class ViewManager final : public IViewManager {
public:
    struct Services {
        Canvas& UiCanvas;
        SafeAreaComponent& SafeArea;
        CameraManager& Cameras;
        const FactoryService& Factory;
        Lazy<ISceneFlowManager> SceneFlow;
        Lazy<StatisticActionsController> Actions;
        const EngineLogger& Logger;
    };

    /// From here on it serves the queue once a step.
    explicit ViewManager(Services services);

    void Show(Window window, WindowOptions options = {}) override;
    void Hide(Window window) override;
    /// Hides this very window, of several of its kind that may be open.
    void Hide(const BaseUIController& window);
    Task<> AsyncHide(Window window) override;
    void HideActiveWindow() override;
    Task<> HideAsyncActiveWindow();
    /// The oldest open window, or `Empty`.
    Window GetCurrentWindow() const { return _openWindows.empty() ? Window::Empty : _openWindows.front().Type; }
    int OpenWindowsCount() const { return static_cast<int>(_openWindows.size()); }
    bool IsShowingAnyWindow() const override { return !_openWindows.empty() || _delayedShows > 0; }

    void ClearWindowsQueue() override;
    void RemoveFromQueue(Window window) override;
    bool IsAnyWindowInQueue() const { return !_windowsQueue.empty(); }
    Task<> WaitWindowHiddenAsync(Window window) override;
    Task<> WaitWindowsHiddenEmptyQueueAsync();

    BaseUIController& Show(UiPanel panel, Node* parent = nullptr) override;
    /// Null when the panel is already there.
    BaseUIController* ShowWithArgument(UiPanel panel, std::any argument,
                                       Handle<IWindowClosedCallbackReceiver> receiver = {});
    void Hide(UiPanel panel, bool instant = false) override;
    void HidePanels(bool instant = true, const std::vector<UiPanel>& exceptPanels = {}) override;

    void SwitchPanelsTo(Scene scene) { SwitchPanelsTo(ViewConfig::GetNeededPanels(scene), false); }
    void SwitchPanelsTo(Window window) { SwitchPanelsTo(ViewConfig::GetNeededPanels(window), false); }
    void SwitchPanelsTo(const PanelSet& panels, bool instantHide, Node* parent = nullptr);
    void UpdatePanelsForCurrentScene() override;
    /// Skips the next `UpdatePanelsForCurrentScene`.
    void DontUpdatePanels() { _dontUpdatePanels = true; }
    /// Tells whether that skip was pending, and takes it back.
    bool UpdateAvailable() { return std::exchange(_dontUpdatePanels, false); }
    bool ShowPanels() const override { return _showPanels; }
    void SetShowPanels(bool showPanels) override;

    void SetActiveFlag(LOCK_FLAGS flag, bool value, bool force = false) override;
    bool IsActive() const { return _lockMask == 0; }
    void SetWorldActiveFlag(bool value);

    float SafeAreaAspect() const;
    /// Makes a popup with its pivot on a point of the screen.
    Node& Instantiate(const NodeTemplate& popup, Vec2 screenPosition, bool isTop = true);

    bool LoadingSceneInProgress = false;

private:
    struct WindowArguments {
        Window Type;
        WindowOptions Options;
        bool InstantHide = false; // asked for while the interface was locked

        bool operator==(const WindowArguments& other) const { return Type == other.Type; }
    };

    struct OpenWindow {
        Window Type;
        Handle<BaseUIController> Controller;
        bool IsHiding = false;
    };

    BaseUIController* Find(Window window) const override;
    BaseUIController* Find(UiPanel panel) const override;
    BaseUIController& Create(const std::string& name, Node& parent) const;

    void Tick();
    Task<> ShowWindow(WindowArguments request);
    BaseUIController& CreateWindow(const WindowArguments& request);
    void AnnounceShown(Window window, BaseUIController* controller);
    Task<> HideEntry(Window window, const BaseUIController* instance);
    Task<> AwaitAnimation(Handle<BaseUIController> controller, Task<> animation);
    void ServeNext(Window closed);

    BaseUIController& CreatePanel(UiPanel panel, Node* parent);
    Task<> HidePanelAnimated(UiPanel panel, Handle<BaseUIController> controller);
    void RemovePanel(UiPanel panel, const Handle<BaseUIController>& controller);
    void HidePanelsWhere(bool instant, const std::function<bool(UiPanel)>& shouldHide);

    Services _services;
    Scheduler& _scheduler;
    TypedLogger<ViewManager> _logger;
    std::vector<OpenWindow> _openWindows; // oldest first
    StableQueue<WindowArguments> _windowsQueue;
    OrderedMap<UiPanel, Handle<BaseUIController>> _openAndHidingUiPanels;
    std::uint32_t _lockMask = 0;
    int _delayedShows = 0;
    bool _showPanels = true;
    bool _dontUpdatePanels = false;
    Subscription _tick;
    TaskScope _tasks;
};

} // namespace Ember

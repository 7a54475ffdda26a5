/*
 * Shows and hides panels, keeping for each panel id the controller made last in
 * _openAndHidingUiPanels. Show and ShowWithArgument make controllers through CreatePanel, and both
 * ways of hiding lead to RemovePanel, which drops the entry and destroys the node. SwitchPanelsTo
 * builds on showing and hiding to turn one set of panels into another. Separately, SetActiveFlag
 * keeps a mask of lock reasons, and the interface is drawn and takes pointers only while that mask
 * is zero.
 */
#include "Core/View/ViewManager.h"

#include "Core/Cameras/CameraManager.h"
#include "Core/Factories/FactoryService.h"
#include "Core/Flow/ISceneFlowManager.h"
#include "Core/View/SafeAreaComponent.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"

// The panels and the lock; the windows are in ViewManagerWindows.cpp.

namespace Ember {
namespace {

bool IsIn(const PanelSet& panels, UiPanel panel) {
    return std::ranges::find(panels, panel) != panels.end();
}

} // namespace

// The later initialisers read _services, since the parameter has been moved from; _services must
// stay declared before _scheduler, _logger and _tick.
ViewManager::ViewManager(Services services)
    : _services(std::move(services)),
      _scheduler(_services.UiCanvas.GetScheduler()),
      _logger(_services.Logger),
      _tick(_services.UiCanvas.GetWorld().Updated.Subscribe([this](float) { Tick(); })) {}

BaseUIController& ViewManager::Show(UiPanel panel, Node* parent) {
    BaseUIController* controller = Find(panel);
    if (!controller) {
        controller = &CreatePanel(panel, parent);
    } else if (controller->HideInProcess) {
        // A panel on its way out is not revived: it is removed at once and a new one takes its
        // place.
        RemovePanel(panel, controller);
        controller = &CreatePanel(panel, nullptr);
    }
    if (!controller->ShowStarted) {
        controller->Tasks().Run(controller->Show());
        controller->UpdateLock();
    }

    // PanelShown waits for a custom animation that is still running; otherwise it is raised within
    // this call, even for a panel that already stood.
    if (controller->CustomAnimationDuration() && !controller->AnimationsComplete)
        controller->Keep(controller->ShowAnimationsComplete.Subscribe([this, panel] { PanelShown.Raise(panel); }));
    else
        PanelShown.Raise(panel);
    return *controller;
}

BaseUIController* ViewManager::ShowWithArgument(UiPanel panel, std::any argument,
                                                Handle<IWindowClosedCallbackReceiver> receiver) {
    if (IsShowing(panel)) {
        _logger.LogWarn("{} is already showing.", panel);
        return nullptr;
    }
    if (receiver)
        _logger.LogWarn("WARNING!!! {} dont call closedCallbackReceiver!", panel);

    BaseUIController& controller = CreatePanel(panel, nullptr);
    controller.Tasks().Run(controller.ShowWithArgument(std::move(argument), std::move(receiver), Window::Empty));
    controller.UpdateLock();
    PanelShown.Raise(panel);
    return &controller;
}

void ViewManager::Hide(UiPanel panel, bool instant) {
    BaseUIController* controller = Find(panel);
    if (!controller)
        return;
    // PanelHidden is raised below without waiting for the animation, so a panel that is not hidden
    // instantly may still be on the screen then.
    if (instant)
        RemovePanel(panel, controller);
    else
        controller->Tasks().Run(HidePanelAnimated(panel, controller));
    PanelHidden.Raise(panel);
}

void ViewManager::HidePanels(bool instant, const std::vector<UiPanel>& exceptPanels) {
    HidePanelsWhere(instant, [&](UiPanel panel) { return !IsIn(exceptPanels, panel); });
}

// While SetShowPanels has panels turned off this does nothing at all, so whatever is open stays
// open.
void ViewManager::SwitchPanelsTo(const PanelSet& panels, bool instantHide, Node* parent) {
    if (!_showPanels)
        return;
    // One broken panel must not cost the screen its others.
    for (const UiPanel panel : panels)
        Log::Guard([&] { Show(panel, parent); });
    HidePanelsWhere(instantHide,
                    [&](UiPanel panel) { return !IsIn(panels, panel) && !ViewConfig::DontHideWhenUpdate(panel); });
}

void ViewManager::UpdatePanelsForCurrentScene() {
    if (!std::exchange(_dontUpdatePanels, false))
        SwitchPanelsTo(_services.SceneFlow->CurrentScene());
}

void ViewManager::SetShowPanels(bool showPanels) {
    _showPanels = showPanels;
    _logger.Log("ShowPanels: {}", showPanels ? "True" : "False");
}

void ViewManager::SetActiveFlag(LOCK_FLAGS flag, bool value, bool force) {
    // A set bit means locked. LOADER is 0, so its bit is 1 << 0 = 1: value false makes the mask 1
    // and hides the interface, value true brings it back to 0. Were several bits set, clearing one
    // would not yet unlock.
    const std::uint32_t bit = std::uint32_t{1} << static_cast<int>(flag);
    const std::uint32_t mask = value ? _lockMask & ~bit : _lockMask | bit;
    // The new mask is stored before IsActive is read below; force applies the state again even if
    // the mask has not changed.
    if (std::exchange(_lockMask, mask) == mask && !force)
        return;
    _services.Cameras.MainCamera().SetDraws(Layers::UI, IsActive());
    _services.UiCanvas.Visible = IsActive();
    _services.UiCanvas.TakesPointers = IsActive();
}

void ViewManager::SetWorldActiveFlag(bool value) {
    _services.Cameras.MainCamera().SetDraws(Layers::World, value);
}

float ViewManager::SafeAreaAspect() const {
    const Vec2 size = RectOf(_services.SafeArea.GetNode()).Size();
    return size.x / size.y;
}

Node& ViewManager::Instantiate(const NodeTemplate& popup, Vec2 screenPosition, bool isTop) {
    Node& instance = popup.Instantiate(isTop ? _services.SafeArea.TopObjects() : _services.SafeArea.DefaultObjects());
    RectOf(instance).SetScreenPosition(screenPosition);
    return instance;
}

BaseUIController* ViewManager::Find(UiPanel panel) const {
    const Handle<BaseUIController>* controller = _openAndHidingUiPanels.Find(panel);
    return controller ? controller->Get() : nullptr;
}

BaseUIController& ViewManager::Create(const std::string& name, Node& parent) const {
    auto& controller = _services.Factory.Create<BaseUIController>(name, parent);
    controller.ConstructLogger(_services.Logger);
    return controller;
}

BaseUIController& ViewManager::CreatePanel(UiPanel panel, Node* parent) {
    BaseUIController& controller =
        Create(EnumName(panel), parent ? *parent : _services.SafeArea.GetParentForPanel(panel));
    // The drawing order belongs to the place that GetParentForPanel chose, so a panel under a
    // caller's own parent is left as it was made.
    if (!parent)
        SafeAreaComponent::SetDrawingOrder(controller.GetNode(), panel);
    controller.ThisPanel = panel;
    _openAndHidingUiPanels.Set(panel, controller);
    return controller;
}

Task<> ViewManager::HidePanelAnimated(UiPanel panel, Handle<BaseUIController> controller) {
    // A failed animation is only logged, so that the panel is still removed instead of staying in
    // the map.
    try {
        co_await controller->Hide();
    } catch (...) {
        Log::Exception();
    }
    RemovePanel(panel, controller);
}

void ViewManager::RemovePanel(UiPanel panel, const Handle<BaseUIController>& controller) {
    // The panel may have been made anew while this one was hiding.
    if (controller == Find(panel))
        _openAndHidingUiPanels.Remove(panel);
    if (controller)
        controller->GetNode().Destroy();
}

void ViewManager::HidePanelsWhere(bool instant, const std::function<bool(UiPanel)>& shouldHide) {
    // The loop walks a copy, because an instant Hide removes entries from the map.
    for (const auto& [panel, controller] : OrderedMap(_openAndHidingUiPanels)) {
        if (shouldHide(panel))
            Hide(panel, instant);
    }
}

} // namespace Ember

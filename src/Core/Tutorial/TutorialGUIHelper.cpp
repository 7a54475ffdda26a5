/*
 * Resolves the names in tutorial steps against the live interface and runs the steps' actions. A
 * target name is tried as a panel, then a window, then a scene, with a wait for the first two
 * until they are shown; the element lookups build on that controller. Actions run as a coroutine
 * that asks isCurrent again after its waits and ends by firing ActionComplete, unless the step has
 * gone stale by then.
 */
#include "Core/Tutorial/TutorialGUIHelper.h"

#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Resource/IResourceManager.h"
#include "Core/Tutorial/TutorialController.h"
#include "Core/Tutorial/TutorialElements.h"
#include "Core/Tutorial/TutorialSignals.h"
#include "Core/View/IViewManager.h"
#include "Engine/Base/SignalBus.h"

namespace Ember {
namespace {

constexpr double OpenWindowDelay = 0.5;
constexpr double HidePanelsDelay = 0.2;
constexpr double ScenePoll = 0.1;
constexpr double PanelPoll = 0.05;

// A controller that exists but has not finished showing counts as absent, so the wait goes on.
const BaseUIController* Shown(const BaseUIController* controller) {
    return controller && controller->Shown ? controller : nullptr;
}

/// One wait covers both the making and the show: the view manager makes a new controller for every show.
template <class Id>
Task<Handle<BaseViewerController>> AwaitShown(IViewManager* views, Scheduler* clock, Id id, double start,
                                              float timeoutSeconds) {
    while (!Shown(views->Get(id))) {
        co_await clock->NextFrame();
        // The limit counts from the caller's start time: with a start of 10 and a timeout of 5,
        // the wait gives up on the first frame after 15. A controller that is already shown is
        // returned before this test is reached.
        if (timeoutSeconds > 0 && start + timeoutSeconds < clock->Now())
            co_return Handle<BaseViewerController>();
    }
    co_return Handle<BaseViewerController>(views->Get(id));
}

} // namespace

TutorialGUIHelper::TutorialGUIHelper(Services services) : _use(std::move(services)), _logger(_use.Logger) {}

Task<Handle<BaseViewerController>> TutorialGUIHelper::FindGuiTarget(std::string target, float timeoutSeconds) {
    const double start = _use.Clock.Now();
    Handle<BaseViewerController> result;
    // A panel or window that does not show in time is no result and no warning; the caller decides.
    if (const auto panel = TryConvertJsonToUiElementName<UiPanel>(target))
        co_return co_await AwaitShown(&_use.Views, &_use.Clock, *panel, start, timeoutSeconds);
    if (const auto window = TryConvertJsonToUiElementName<Window>(target))
        co_return co_await AwaitShown(&_use.Views, &_use.Clock, *window, start, timeoutSeconds);
    // The name has to parse as a scene but is not compared with the open one, whose controller is
    // the answer without a wait.
    if (TryConvertJsonToUiElementName<Scene>(target))
        result = _use.SceneFlow.GetCurrentScene();
    if (!result)
        _logger.LogWarn("No found UIController for {}", target);
    co_return result;
}

Node* TutorialGUIHelper::FindGuiElement(BaseViewerController* controller, std::string_view element) const {
    if (!controller)
        return nullptr;
    // The controller may answer for its elements itself; failing that, a component on its node
    // does.
    auto* target = dynamic_cast<ITutorialWindowTarget*>(controller);
    if (!target)
        target = controller->GetNode().Find<ITutorialWindowTarget>();
    if (!target)
        return nullptr;
    Node* found = nullptr;
    // A lookup that throws counts as not found, so the hub below still gets its turn.
    try {
        found = target->GetTutorialElement(element);
    } catch (const std::exception& error) {
        _logger.LogWarn("Can't get element, {}", error.what());
    }
    // The hub is a second source, for a controller whose own lookup does not know a name that was
    // registered on the hub.
    if (auto* hub = controller->GetNode().Find<TutorialWindowHub>(); !found && hub)
        found = hub->GetTutorialElement(element);
    return found;
}

Task<Handle<Node>> TutorialGUIHelper::FindGuiElement(std::string target, std::string element, float timeoutSeconds) {
    // A timeout leaves this handle empty, which the lookup takes as null and answers with an empty
    // node handle.
    const Handle<BaseViewerController> controller = co_await FindGuiTarget(std::move(target), timeoutSeconds);
    co_return Handle<Node>(FindGuiElement(controller.Get(), element));
}

std::optional<TutorialPos> TutorialGUIHelper::FindPosInWorld(std::string_view element) const {
    // The cast of a null scene gives null, so having no open scene ends as no position too.
    auto* scene = dynamic_cast<ITutorialSceneTarget*>(_use.SceneFlow.GetCurrentScene());
    return scene ? scene->GetTutorialPos(element) : std::nullopt;
}

Task<> TutorialGUIHelper::DoAction(TutorialStepAction action, std::function<bool()> isCurrent) {
    using enum TutorialStepAction::ActionType;
    // Without a callback the step is never stale. The reference stays good across the waits
    // because the parameter lives in the coroutine's frame.
    const auto stale = [&isCurrent] { return isCurrent && !isCurrent(); };
    if (action.delay > 0) {
        co_await _use.Clock.Delay(action.delay);
        if (stale())
            co_return;
    }
    switch (action.type) {
    case closeWindow:
        if (const auto window = TryConvertJsonToUiElementName<Window>(action.target))
            _use.Views.Hide(*window);
        break;
    case openWindow:
        co_await _use.Clock.Delay(OpenWindowDelay);
        if (stale())
            co_return;
        if (const auto window = TryConvertJsonToUiElementName<Window>(action.target)) {
            _use.Views.Show(*window);
            if (action.param == "HideCurrent")
                _use.Views.HideActiveWindow();
        }
        break;
    case customAction:
        // False means the step went stale meanwhile, so the signal below must not be fired for it.
        if (!co_await CustomAction(action.target, action.param, isCurrent))
            co_return;
        break;
    case disableInput:
    case enableInput:
        _use.Controller->SetInputActive(action.type == enableInput, true);
        break;
    case hidePanels:
        co_await _use.Clock.Delay(HidePanelsDelay);
        if (stale())
            co_return;
        _use.Views.HidePanels(true);
        break;
    case setPanelsActive:
        _use.Views.SetShowPanels(action.param == "true");
        // The panels are refreshed at once only if they are now allowed, the action is not
        // "silent" and no window is showing.
        if (_use.Views.ShowPanels() && action.target != "silent" && !_use.Views.IsShowingAnyWindow())
            _use.Views.UpdatePanelsForCurrentScene();
        break;
    case closePanel:
        if (const auto panel = TryConvertJsonToUiElementName<UiPanel>(action.target))
            _use.Views.Hide(*panel, false);
        break;
    case showGameObject:
        ShowGameObject(action);
        break;
    }
    // A target name that does not parse also ends here, so a listener for the signal is not held
    // up by an action that did nothing.
    _use.Signals.Fire(TutorialSignal{"ActionComplete"});
}

// Waits for the target to exist, then hands it the parameter. A name that is no window, scene or
// panel skips the waiting and runs nothing. The result is false only when the step is no longer
// current.
Task<bool> TutorialGUIHelper::CustomAction(std::string target, std::string param, std::function<bool()> isCurrent) {
    Handle<BaseViewerController> found;
    if (const auto window = TryConvertJsonToUiElementName<Window>(target)) {
        while (!_use.Views.Get(*window))
            co_await _use.Clock.NextFrame();
        found = _use.Views.Get(*window);
    } else if (const auto scene = TryConvertJsonToUiElementName<Scene>(target)) {
        // Both tests are needed: the flow may name the scene as current while its controller is
        // still null.
        while (_use.SceneFlow.CurrentScene() != *scene || !_use.SceneFlow.GetCurrentScene())
            co_await _use.Clock.Delay(ScenePoll);
        found = _use.SceneFlow.GetCurrentScene();
    } else if (const auto panel = TryConvertJsonToUiElementName<UiPanel>(target)) {
        while (!_use.Views.Get(*panel))
            co_await _use.Clock.Delay(PanelPoll);
        found = _use.Views.Get(*panel);
    }
    if (isCurrent && !isCurrent())
        co_return false;
    auto* actions = dynamic_cast<ITutorialActionController*>(found.Get());
    if (!actions && found)
        actions = found->GetNode().Find<ITutorialActionController>();
    if (actions)
        co_await actions->CustomTutorialAction(std::move(param));
    // The custom action may itself have taken time, so the step is checked once more.
    co_return !isCurrent || isCurrent();
}

void TutorialGUIHelper::ShowGameObject(const TutorialStepAction& action) const {
    const auto group = ParseEnum<ResourceGroup>(action.param);
    // A group that is not loaded is passed over, not loaded here.
    if (!group || !_use.Resources.IsResourceGroupLoaded(*group))
        return;
    if (auto sample = _use.Resources.GetPrefabByName(action.target, *group))
        _use.Controller->ShowGameObjectInTutorial(*sample);
}

} // namespace Ember

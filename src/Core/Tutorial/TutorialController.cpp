/*
 * Turns events from windows, panels, scenes, signals and the connection into tutorial starts and
 * ends. OnInit sorts the uncompleted tutorials into lists by condition kind and subscribes; the
 * window, panel, scene and signal handlers then pass a kind and a test to CheckTutorialForType,
 * whose first match goes to TryStartTutorial or MarkComingStart. StartTutorial makes a tutorial
 * current and launches ShowNextStep; DeActivate ends it, records the result and looks for a
 * follow-up. They share _currentTutorial, which blocks further starts and decides whether
 * UpdateInputState has an effect, so it must be set before and cleared after the input calls.
 */
#include "Core/Tutorial/TutorialController.h"

#include "Core/Configs/IConfigsController.h"
#include "Core/External/FacebookController.h"
#include "Core/External/IAppsFlyerController.h"
#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Inputs/IInputController.h"
#include "Core/Model/SystemModel.h"
#include "Core/Resource/IResourceManager.h"
#include "Core/Server/IExpansionController.h"
#include "Core/Server/IServerController.h"
#include "Core/Tutorial/TutorialGUIHelper.h"
#include "Core/Tutorial/TutorialNames.h"
#include "Core/Tutorial/TutorialViewController.h"
#include "Core/User/IUserController.h"
#include "Core/User/UserData.h"
#include "Core/View/IViewManager.h"
#include "Engine/Base/SignalBus.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/RectTransform.h"

#include <algorithm>

namespace Ember {
namespace {

constexpr float EndFade = 0.3f;
constexpr float ArrowTargetTimeout = 1.0f;

// Gives null when the condition is of another class, so callers test the result before reading
// fields.
template <class Condition>
const Condition* As(const StartCondition& condition) {
    return dynamic_cast<const Condition*>(&condition);
}

/// The start condition of a window or panel of that id, on its show or, with `onClose`, on its hide.
template <class Condition, class Id>
auto OnView(Id id, bool onClose) {
    return [id, onClose](const StartCondition& condition) {
        const auto* ui = As<Condition>(condition);
        return ui && ui->onClose == onClose && CompareString(ui->id, EnumName(id));
    };
}

/// A node's scale as its canvas draws it: the arrow's own canvas already gives the canvas's scale.
Vec3 ScaleInCanvas(const Node& node) {
    // The lengths of the matrix columns are the scale on each axis, whatever the rotation. A
    // length of 1.5 under a canvas scale of 0.5 gives 3.
    const Mat4 matrix = FrameOf(node).Matrix;
    return Vec3(glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))) /
           CanvasScaleOf(node);
}

} // namespace

TutorialController::TutorialController(Services services)
    : TutorialEnabled(services.Preferences.GetInt(EnabledPreference, 1) == 1),
      _use(std::move(services)),
      _logger(_use.Logger) {}

TutorialController::~TutorialController() = default;

TutorialViewController* TutorialController::GetTutorialViewController() const {
    return _tutorialViewController.Get();
}

void TutorialController::OnInit() {
    // An overlay already in the scene is reused; otherwise the prefab is created. The handle may
    // still be empty afterwards, which is why its users test it.
    _tutorialViewController = _use.Scene.Root().FindInChildren<TutorialViewController>();
    if (!_tutorialViewController)
        _tutorialViewController =
            _use.Resources.InstantiatePrefabByName<TutorialViewController>("Tutorial", ResourceGroup::core, nullptr);
    if (_tutorialViewController) {
        _tutorialViewController->Init();
        _listening += _tutorialViewController->ImmediateStopTutorial.Subscribe([this] { StopTutorial(); });
    }

    bool hasUi = false, hasPanel = false, hasCustom = false;
    for (const TutorialModel& tutorial : _use.Configs.SystemModel().TutorialModel.Tutorials) {
        if (IsCompleted(tutorial.id))
            continue;
        // The lists hold addresses of models inside the configs, so those models must stay in
        // place while this controller is in use.
        _liveTutorials.push_back(&tutorial);
        for (const auto& condition : tutorial.startConditions) {
            hasUi |= condition->type == StartConditionType::ui;
            hasPanel |= condition->type == StartConditionType::uiPanel;
            hasCustom |= condition->type == StartConditionType::custom;
        }
    }
    // Indexing alone inserts an empty list, so each kind has an entry even when no live tutorial
    // uses it.
    for (const StartConditionType kind : EnumValues<StartConditionType>())
        _liveTutorialsDictionary[kind];
    for (const TutorialModel* tutorial : _liveTutorials) {
        for (const auto& condition : tutorial->startConditions) {
            std::vector<const TutorialModel*>& kind = _liveTutorialsDictionary[condition->type];
            // A tutorial with two ui conditions must stand in the ui list only once;
            // CheckTutorialForType goes through all its conditions anyway.
            if (std::ranges::find(kind, tutorial) == kind.end())
                kind.push_back(tutorial);
        }
    }

    IViewManager& views = _use.Views;
    // Window, panel and signal events are subscribed to only if an uncompleted tutorial has a
    // condition of that kind. Scene and connection events are always needed, because they also
    // serve world conditions, input and running tutorials.
    if (hasUi) {
        _listening += views.WindowShowing.Subscribe([this](Window window) { PreShowWindow(window); });
        _listening += views.WindowShown.Subscribe([this](Window window) { PostShowWindow(window); });
        _listening += views.WindowHidden.Subscribe([this](Window window) { PostHideWindow(window); });
    }
    if (hasPanel) {
        _listening += views.PanelShown.Subscribe([this](UiPanel panel) { PostShowUiPanel(panel); });
        _listening += views.PanelHidden.Subscribe([this](UiPanel panel) { PostHideUiPanel(panel); });
    }
    if (hasCustom)
        _listening += _use.Signals.Subscribe<TutorialStartSignal>(
            [this](const TutorialStartSignal& signal) { CustomEventListener(signal); });
    _listening += _use.SceneFlow.OnPreAfterShow.Subscribe([this](Scene scene) { PostShowScenePre(scene); });
    _listening += _use.SceneFlow.OnAfterShow.Subscribe([this](Scene scene) { PreShowScene(scene); });
    _listening += _use.SceneFlow.LoaderHidden.Subscribe([this] { UpdateInputState(); });
    _listening += _use.Server.InternetStateChanged.Subscribe([this](bool online) { InternetStateChanged(online); });
}

void TutorialController::Dispose() {
    _listening.Clear();
    _stepHandlers.Clear();
    _tasks.CancelAll();
}

const Step* TutorialController::CurrentStep() const {
    // The index may run past the end: with 3 steps, index 2 is the last step and index 3 gives
    // null.
    if (!_currentTutorial || _currentStepIndex < 0 ||
        _currentStepIndex >= static_cast<int>(_currentTutorial->steps.size()))
        return nullptr;
    return &_currentTutorial->steps[static_cast<std::size_t>(_currentStepIndex)];
}

// While starts are locked, the first tutorial to ask is remembered and later ones are dropped
// until SetTutorialLocked empties the slot.
void TutorialController::TryStartTutorial(const TutorialModel& tutorial) {
    if (!_startLocked) {
        StartTutorial(tutorial);
    } else if (!_queriedTutorial) {
        _queriedTutorial = &tutorial;
    }
}

void TutorialController::StartTutorial(const TutorialModel& tutorial) {
    if (!TutorialEnabled || _currentTutorial)
        return;
    if (tutorial.disablePanelsBeforeTutorial) {
        _use.Views.HidePanels(true);
        _use.Views.SetShowPanels(true);
    }
    _currentTutorial = &tutorial;
    // A new run number makes the StepKey of any earlier run differ from CurrentKey, even if the
    // same tutorial starts again at step 0.
    ++_run;
    _readyToShowNextTutorial = false;
    _currentStepIndex = 0;
    _stepBegunFrame = _use.Scene.GetScheduler().Frame();
    // Must come after _currentTutorial is set, because UpdateInputState does nothing without a
    // current tutorial.
    if (tutorial.disableInputOnStart) {
        _inputMustBeActive = false;
        UpdateInputState();
    }
    _logger.Log("Start tutorial: {}", tutorial.id);
    _tasks.Run(ShowNextStep());
}

void TutorialController::StopTutorial() {
    DeActivate(false);
}

void TutorialController::Activate(bool disableInput) {
    if (disableInput) {
        _inputMustBeActive = false;
        UpdateInputState();
    }
    // Set before the event is raised, so a listener that calls StopTutorial already gets past the
    // check in DeActivate.
    _activated = true;
    TutorialStart.Raise();
}

void TutorialController::DeActivate(bool success, bool byRunner) {
    TutorialComplete.Raise();
    if (!_activated && !(byRunner && _currentTutorial))
        return;
    TutorialViewController* overlay = _tutorialViewController.Get();
    if (overlay) {
        overlay->_softCallback = nullptr;
        overlay->HideBlackScreen(EndFade);
    }
    const TutorialModel* tutorial = _currentTutorial;
    if (tutorial && !_activated) {
        // It never showed a step, so it is not recorded; it is not tried again until the next launch.
        RemoveFromLive(*tutorial);
    } else if (tutorial) {
        // A repeating tutorial is never added to the completed list. With oneInGameSession it only
        // leaves the live lists, which OnInit builds anew, so it can come back in a later session.
        if (!tutorial->isRepeating) {
            if (!IsCompleted(tutorial->id))
                _use.Users.User().CompletedTutorials.push_back(tutorial->id);
            _use.Users.RequestSave();
            RemoveFromLive(*tutorial);
        } else if (tutorial->oneInGameSession) {
            RemoveFromLive(*tutorial);
        }
        if (tutorial->sendAdditionalStatisticEventsOnEnd) {
            // An exception from these services must not leave the method: the cleanup below would
            // be skipped, and _currentTutorial would stay set and block later starts.
            try {
                _use.Attribution.SendTutorialEndEvent();
                _use.AppEvents.SendTutorialEnd();
            } catch (const std::exception& error) {
                _logger.LogError("{}", error.what());
            }
        }
    }
    // Input is given back while _currentTutorial is still set, since UpdateInputState ignores the
    // call afterwards.
    if (!_readyToShowNextTutorial) {
        _inputMustBeActive = true;
        UpdateInputState();
    }
    if (overlay)
        overlay->Clear(EndFade);
    _activated = false;
    _checkSoftTutor = false;
    _stepHandlers.Clear();

    if (tutorial) {
        _logger.Log("End tutorial: {}", tutorial->id);
        if (!success)
            _logger.Log("Tutorial error: {}", tutorial->id);
        if (tutorial->enablePanelsBeforeTutorial || (tutorial->disablePanelsBeforeTutorial && !success)) {
            _use.Views.SetShowPanels(true);
            if (!_use.Views.IsShowingAnyWindow())
                _use.Views.UpdatePanelsForCurrentScene();
        }
        if (success && tutorial->afterTutorialPointer)
            _tasks.Run(AddAfterTutorialArrow(*tutorial->afterTutorialPointer));
    }
    // Cleared before the check, which returns at once while a tutorial is current. A world
    // tutorial may start right here, so a new one can already be current when DeActivate returns.
    _currentTutorial = nullptr;
    CheckTutorials();
}

// With checkTutorialActive the value reaches the input controller only during a tutorial; without
// it, the value is applied at once. Either way it is remembered for the next UpdateInputState,
// such as the one after the loader hides.
void TutorialController::SetInputActive(bool active, bool checkTutorialActive) {
    _inputMustBeActive = active;
    if (checkTutorialActive)
        UpdateInputState();
    else
        _use.Input.SetInputEnabled(InputSource::Tutorial, active);
}

void TutorialController::EnableInput(bool active) {
    _inputMustBeActive = active;
    UpdateInputState();
}

void TutorialController::UpdateInputState() {
    if (_currentTutorial)
        _use.Input.SetInputEnabled(InputSource::Tutorial, _inputMustBeActive);
}

void TutorialController::ShowGameObjectInTutorial(const NodeTemplate& sample) {
    if (_tutorialViewController)
        _tutorialViewController->ShowGameObjectInTutorial(sample);
}

void TutorialController::SetTutorialLocked(bool locked) {
    // Goes on only when a lock has really been lifted and a tutorial is waiting; setting the same
    // state again changes nothing.
    if (std::exchange(_startLocked, locked) == locked || locked || !_queriedTutorial)
        return;
    // The slot is emptied whatever follows. Only a panel condition can start the tutorial here,
    // and one queued for another reason is let go, though it stays in the live lists for later
    // events.
    const TutorialModel& tutorial = *std::exchange(_queriedTutorial, nullptr);
    for (const auto& condition : tutorial.startConditions) {
        const auto* panel = As<UiPanelStartCondition>(*condition);
        if (!panel || !CheckCondition(*condition))
            continue;
        if (const auto id = TryConvertJsonToUiElementName<UiPanel>(panel->id)) {
            if (_use.Views.IsShowing(*id))
                StartTutorial(tutorial);
            // The first panel condition that holds and names a known panel decides, even when that
            // panel is no longer showing.
            return;
        }
    }
}

// Returns a copy, so a caller's loop is not disturbed when RemoveFromLive changes the stored
// lists.
std::vector<const TutorialModel*> TutorialController::GetLiveTutorials(StartConditionType kind) const {
    const auto found = _liveTutorialsDictionary.find(kind);
    return found != _liveTutorialsDictionary.end() ? found->second : std::vector<const TutorialModel*>{};
}

bool TutorialController::IsCompleted(const std::string& id) const {
    const std::vector<std::string>& completed = _use.Users.User().CompletedTutorials;
    return std::ranges::find(completed, id) != completed.end();
}

// Tests the requirements common to all kinds of condition; the event itself is matched by the
// caller's check. An empty field sets no requirement, and the first one that fails gives false.
bool TutorialController::CheckCondition(const StartCondition& condition) {
    if (!condition.tutorialNotCompleted.empty() && IsCompleted(condition.tutorialNotCompleted))
        return false;
    if (!condition.tutorialCompleted.empty() && !IsCompleted(condition.tutorialCompleted))
        return false;
    if (!condition.currentScene.empty()) {
        const Scene scene = ParseEnum<Scene>(condition.currentScene).value_or(Scene::NONE);
        // The scene being opened counts as well as the current one, so a condition can hold before
        // the change of scene is over.
        if (scene != _use.SceneFlow.CurrentScene() && scene != _use.SceneFlow.OpeningScene())
            return false;
    }
    if (!condition.loadedExpansions.empty() && !_use.Expansions.IsPacksDownloaded(condition.loadedExpansions))
        return false;
    // A limit of 5 accepts install versions up to 5 and turns away 6; a limit below 1 switches the
    // test off.
    if (condition.maxInstallVersion >= 1 &&
        condition.maxInstallVersion < _use.Users.User().StatisticData.installVersion)
        return false;
    if (condition.checkInternet && !_use.Server.CheckInternet())
        return false;
    if (const auto& custom = condition.customStartCondition) {
        ITutorialCustomConditionChecker* checker = FindChecker(custom->type);
        if (!checker || !checker->IsTutorialStartConditionTrue(custom->param))
            return false;
    }
    return true;
}

ITutorialCustomConditionChecker* TutorialController::FindChecker(const std::string& type) {
    // Built on the first lookup and kept. The key is the type name of the checker's actual class,
    // so the type text in a condition must equal it; an unknown type gives null, and
    // CheckCondition then fails.
    if (!_conditionCheckersDictionary) {
        _conditionCheckersDictionary.emplace();
        for (ITutorialCustomConditionChecker* checker : _use.Checkers)
            _conditionCheckersDictionary->Set(TypeName(typeid(*checker)), checker);
    }
    ITutorialCustomConditionChecker* const* found = _conditionCheckersDictionary->Find(type);
    return found ? *found : nullptr;
}

void TutorialController::CheckTutorialForType(StartConditionType kind,
                                              const std::function<bool(const StartCondition&)>& check,
                                              const std::function<void(const TutorialModel&)>& action) {
    if (!TutorialEnabled || _currentTutorial)
        return;
    for (const TutorialModel* tutorial : GetLiveTutorials(kind)) {
        if (IsCompleted(tutorial->id) && !tutorial->isRepeating)
            continue;
        for (const auto& condition : tutorial->startConditions) {
            // The kind is compared again because a listed tutorial may also have conditions of
            // other kinds, which the check is not meant for.
            if (condition->type == kind && check(*condition) && CheckCondition(*condition)) {
                action(*tutorial);
                // One event leads to at most one action, so the order of tutorials in the configs
                // decides between several that match.
                return;
            }
        }
    }
}

void TutorialController::CheckTutorials() {
    CheckTutorialForType(
        StartConditionType::world, [](const StartCondition&) { return true; },
        [this](const TutorialModel& tutorial) { TryStartTutorial(tutorial); });
}

void TutorialController::RemoveFromLive(const TutorialModel& tutorial) {
    std::erase(_liveTutorials, &tutorial);
    for (auto& [kind, tutorials] : _liveTutorialsDictionary)
        std::erase(tutorials, &tutorial);
}

// Does not start anything. One highlight with a black screen is enough to switch input off ahead
// of the window; StartTutorial or GiveBackUnusedInput later clears the mark.
void TutorialController::MarkComingStart(const TutorialModel& tutorial) {
    for (const Step& step : tutorial.steps) {
        for (const auto& highlight : step.highlights) {
            if (!highlight->disableBlackScreen) {
                _readyToShowNextTutorial = true;
                // Passes false because no tutorial is current yet, so UpdateInputState would not
                // apply the change.
                SetInputActive(false, false);
                return;
            }
        }
    }
}

void TutorialController::GiveBackUnusedInput() {
    // Input was switched off for a tutorial that the window was to start; none came.
    if (_readyToShowNextTutorial && !_currentTutorial) {
        _readyToShowNextTutorial = false;
        SetInputActive(true, false);
    }
}

// Takes the config by value, so the coroutine keeps its own copy across the wait for the target.
Task<> TutorialController::AddAfterTutorialArrow(AfterTutorialPointerConfig config) {
    if (!config.pointer)
        co_return;
    const Handle<BaseViewerController> controller =
        co_await _use.Helper.FindGuiTarget(config.target, ArrowTargetTimeout);
    if (!controller)
        co_return;
    // No co_await lies between this lookup and the last use of element, so a plain pointer is
    // enough here, unlike the controller's handle above.
    Node* element = _use.Helper.FindGuiElement(controller.Get(), config.element);
    if (!element)
        co_return;
    Node* container = nullptr;
    try {
        container = &_use.Resources.InstantiateGameObject("ArrowContainer", ResourceGroup::core, nullptr);
    } catch (const std::exception& error) {
        _logger.LogError("{}", error.what());
        co_return;
    }
    container->SetLocalScale(container->LocalScale() * ScaleInCanvas(controller->GetNode()));
    auto& autohide = container->Add<AutohideArrowPresenter>();
    autohide.SetCheckObject(*element);
    const ShownPointer pointer{*config.pointer, *element};
    const float scale = config.pointer->scale;
    autohide.StartCountDown(
        config.delay,
        [pointer, scale, id = _arrowAnimationID](AutohideArrowPresenter& shown) {
            if (auto* arrow = shown.GetNode().FindInChildren<ArrowPresenter>())
                arrow->ShowArrow({pointer}, id, scale);
        },
        [](AutohideArrowPresenter& removed) {
            // The handles are parameters, not captures: parameters live in the coroutine's frame,
            // while captures would vanish with this temporary lambda at the first suspension. They
            // are tested because the nodes may be gone, root even after the arrow has hidden.
            removed.Tasks().Run([](Handle<Node> root, Handle<ArrowPresenter> arrow) -> Task<> {
                if (arrow)
                    co_await arrow->HideArrow();
                if (root)
                    root->Destroy();
            }(removed.GetNode(), removed.GetNode().FindInChildren<ArrowPresenter>()));
        });
    container->SetActive(false);
}

void TutorialController::PostShowScenePre(Scene scene) {
    if (scene != Scene::Core)
        CheckTutorials();
}

void TutorialController::PreShowScene(Scene scene) {
    // World conditions are not tried when Scene::Core is shown, here or in PostShowScenePre.
    if (scene == Scene::Core)
        return;
    CheckTutorialForType(
        StartConditionType::world,
        [](const StartCondition& condition) {
            const auto* world = As<WorldStartCondition>(condition);
            return world && world->enableInPreShow;
        },
        [this](const TutorialModel& tutorial) { TryStartTutorial(tutorial); });
}

void TutorialController::PreShowWindow(Window window) {
    // The first pass only marks a tutorial that the shown window is due to start; the second
    // starts one whose condition has preShow, without waiting for WindowShown.
    CheckTutorialForType(StartConditionType::ui, OnView<UiStartCondition>(window, false),
                         [this](const TutorialModel& tutorial) { MarkComingStart(tutorial); });
    CheckTutorialForType(
        StartConditionType::ui,
        [window](const StartCondition& condition) {
            const auto* ui = As<UiStartCondition>(condition);
            return ui && ui->preShow && CompareString(ui->id, EnumName(window));
        },
        [this](const TutorialModel& tutorial) { TryStartTutorial(tutorial); });
}

void TutorialController::PostShowWindow(Window window) {
    CheckTutorialForType(StartConditionType::ui, OnView<UiStartCondition>(window, false),
                         [this](const TutorialModel& tutorial) { TryStartTutorial(tutorial); });
    GiveBackUnusedInput();
}

void TutorialController::PostHideWindow(Window window) {
    CheckTutorialForType(StartConditionType::ui, OnView<UiStartCondition>(window, true),
                         [this](const TutorialModel& tutorial) { TryStartTutorial(tutorial); });
    // Covers a window that is hidden while the mark from PreShowWindow is still set; otherwise
    // input would stay off.
    GiveBackUnusedInput();
}

void TutorialController::PostShowUiPanel(UiPanel panel) {
    // Panel events are ignored while a window is open, so they neither start nor queue a tutorial
    // then.
    if (_use.Views.IsShowingAnyWindow())
        return;
    CheckTutorialForType(StartConditionType::uiPanel, OnView<UiPanelStartCondition>(panel, false),
                         [this](const TutorialModel& tutorial) { TryStartTutorial(tutorial); });
}

void TutorialController::PostHideUiPanel(UiPanel panel) {
    if (_use.Views.IsShowingAnyWindow())
        return;
    CheckTutorialForType(StartConditionType::uiPanel, OnView<UiPanelStartCondition>(panel, true),
                         [this](const TutorialModel& tutorial) { TryStartTutorial(tutorial); });
}

void TutorialController::CustomEventListener(const TutorialStartSignal& signal) {
    CheckTutorialForType(
        StartConditionType::custom,
        [&signal](const StartCondition& condition) {
            const auto* custom = As<CustomEventStartCondition>(condition);
            return custom && CompareString(custom->eventName, signal.EventName);
        },
        [this](const TutorialModel& tutorial) { TryStartTutorial(tutorial); });
}

void TutorialController::InternetStateChanged(bool online) {
    if (!online && _currentTutorial && _currentTutorial->disableTutorialOnLostInternet)
        DeActivate(false);
}

} // namespace Ember

#pragma once

#include "Core/Flow/BaseController.h"
#include "Core/Flow/Scene.h"
#include "Core/Model/TutorialModel.h"
#include "Core/Resource/IResourceManager.h"
#include "Core/Tutorial/TutorialHooks.h"
#include "Core/Tutorial/TutorialSignals.h"
#include "Core/Utils/Logger.h"
#include "Core/View/ViewIds.h"
#include "Engine/Base/OrderedMap.h"

#include <map>

namespace Ember {

class CameraManager;
class Canvas;
class IAppsFlyerController;
class IConfigsController;
class IExpansionController;
class IFacebookController;
class IInputController;
class IResourceManager;
class ISceneFlowManager;
class IServerController;
class ISoundManager;
class IUserController;
class IViewManager;
class Preferences;
class Scheduler;
class SignalBus;
class StatisticActionsController;
class TutorialGUIHelper;
class TutorialViewController;
class World;
struct NodeTemplate;
struct TutorialAim;

/// Runs the tutorials of the "tutorials" file: it listens to windows, panels, scenes, the connection and the start
/// signal, starts at most one tutorial at a time when one of its conditions holds, plays its steps over the overlay,
/// and records finished tutorials in the save.
///
/// Every wait of a step belongs to one run of one step: a run that has ended, or a step that has been left, never
/// completes, fails or draws anything later.
class TutorialController : public BaseController {
public:
    struct Services {
        IViewManager& Views;
        ISceneFlowManager& SceneFlow;
        IResourceManager& Resources;
        IConfigsController& Configs;
        IServerController& Server;
        IUserController& Users;
        IInputController& Input;
        StatisticActionsController& Actions;
        TutorialGUIHelper& Helper;
        Canvas& MainCanvas;
        CameraManager& Cameras;
        IAppsFlyerController& Attribution;
        IFacebookController& AppEvents;
        ISoundManager& Sound;
        IExpansionController& Expansions;
        std::vector<ITutorialCustomConditionChecker*> Checkers;
        SignalBus& Signals;
        const EngineLogger& Logger;
        World& Scene;
        Preferences& Preferences;
    };

    static constexpr const char* EnabledPreference = "TutorialEnabled";

    explicit TutorialController(Services services);
    ~TutorialController() override;

    void OnInit() override;
    void Dispose();

    /// False when the preference says so; then no tutorial starts.
    const bool TutorialEnabled;
    TutorialViewController* GetTutorialViewController() const;

    bool IsTutorialActive() const { return _currentTutorial != nullptr; }
    const TutorialModel* CurrentTutorial() const { return _currentTutorial; }
    int CurrentStepIndex() const { return _currentStepIndex; }
    /// None when no tutorial is current or its steps are through.
    const Step* CurrentStep() const;

    void TryStartTutorial(const TutorialModel& tutorial);
    void StartTutorial(const TutorialModel& tutorial);
    /// Ends the current tutorial as a failure.
    void StopTutorial();
    void SetInputActive(bool active, bool checkTutorialActive);
    void EnableInput(bool active);
    void ShowGameObjectInTutorial(const NodeTemplate& sample);
    void SetTutorialLocked(bool locked);
    std::vector<const TutorialModel*> GetLiveTutorials(StartConditionType kind) const;

    // The step runner.
    void CompleteStep();
    Task<> HidePreviousStep() { return {}; }

    Event<> TutorialStart;
    Event<> TutorialComplete;

private:
    /// A step of one run of a tutorial, which a wait must still find current when it resumes.
    struct StepKey {
        int Run = 0;
        int Index = 0;
    };

    void Activate(bool disableInput);
    /// The step runner's end always goes through; others wait until the tutorial has shown a step.
    void DeActivate(bool success, bool byRunner = false);
    void UpdateInputState();
    bool IsCompleted(const std::string& id) const;
    bool CheckCondition(const StartCondition& condition);
    ITutorialCustomConditionChecker* FindChecker(const std::string& type);
    void CheckTutorialForType(StartConditionType kind, const std::function<bool(const StartCondition&)>& check,
                              const std::function<void(const TutorialModel&)>& action);
    void CheckTutorials();
    void RemoveFromLive(const TutorialModel& tutorial);
    void MarkComingStart(const TutorialModel& tutorial);
    void GiveBackUnusedInput();
    Task<> AddAfterTutorialArrow(AfterTutorialPointerConfig config);

    // Events that try the tutorials.
    void PostShowScenePre(Scene scene);
    void PreShowScene(Scene scene);
    void PreShowWindow(Window window);
    void PostShowWindow(Window window);
    void PostHideWindow(Window window);
    void PostShowUiPanel(UiPanel panel);
    void PostHideUiPanel(UiPanel panel);
    void CustomEventListener(const TutorialStartSignal& signal);
    void InternetStateChanged(bool online);

    // The step runner: TutorialSteps.cpp.
    StepKey CurrentKey() const { return {_run, _currentStepIndex}; }
    bool IsCurrent(StepKey key) const;
    Task<> ShowNextStep();
    Task<> PlayStep(StepKey key);
    void SubscribeCompletion(StepKey key, const CompleteCondition& condition);
    void ArmTap(StepKey key);
    void handler_softDelegateClick(StepKey key);
    Task<> ShowHighlight(std::shared_ptr<StepHighlight> highlight, int additionalDelayMs, StepKey key);
    /// A bubble for no target in particular (the camera's) has no tail.
    void ShowBubble(const StepHighlight& highlight, TutorialAim aim, float delay, StepKey key, bool hasTarget = true);
    Task<> ShowBubbleAfter(std::shared_ptr<const StepHighlight> highlight, TutorialAim aim, float delay, StepKey key,
                           bool hasTarget);
    Task<bool> SafeDelay(float seconds, StepKey key);
    Task<> TimeOutTutorial(float seconds, StepKey key);
    void SendStepAction(const char* action, int index) const;

    Services _use;
    TypedLogger<TutorialController> _logger;
    Handle<TutorialViewController> _tutorialViewController;
    const TutorialModel* _currentTutorial = nullptr;
    int _currentStepIndex = 0;
    int _run = 0; // counts the starts
    bool _activated = false;
    bool _inputMustBeActive = true;
    bool _readyToShowNextTutorial = false;
    bool _checkSoftTutor = false;
    std::int64_t _stepBegunFrame = -1;             // one release of a finger completes at most one step
    std::vector<ICachedResource> _cachedResources; // released after each step
    std::vector<const TutorialModel*> _liveTutorials;
    std::map<StartConditionType, std::vector<const TutorialModel*>> _liveTutorialsDictionary;
    std::optional<OrderedMap<std::string, ITutorialCustomConditionChecker*>> _conditionCheckersDictionary;
    const std::string _arrowAnimationID = "afterTutorialArrowAnimation";
    bool _startLocked = false;
    const TutorialModel* _queriedTutorial = nullptr;
    Subscriptions _listening;
    Subscriptions _stepHandlers; // of the current step
    TaskScope _tasks;
};

} // namespace Ember

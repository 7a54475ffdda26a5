#pragma once

#include "Core/Model/TutorialModel.h"
#include "Core/Tutorial/TutorialHooks.h"
#include "Core/Utils/Logger.h"
#include "Engine/Base/Handle.h"
#include "Engine/Base/Lazy.h"

namespace Ember {

class BaseViewerController;
class IResourceManager;
class ISceneFlowManager;
class IViewManager;
class Scheduler;
class SignalBus;
class TutorialController;

/// Turns the names of a tutorial's targets into windows, panels, scenes and their elements, and carries out the
/// actions of its steps.
class TutorialGUIHelper {
public:
    struct Services {
        IViewManager& Views;
        IResourceManager& Resources;
        Lazy<TutorialController> Controller; // which depends on this helper
        ISceneFlowManager& SceneFlow;
        SignalBus& Signals;
        Scheduler& Clock;
        const EngineLogger& Logger;
    };

    explicit TutorialGUIHelper(Services services);

    /// The panel or window of that name once it has finished showing, or the open scene's controller. A timeout of 0 or
    /// less waits for ever; past it the answer is empty.
    Task<Handle<BaseViewerController>> FindGuiTarget(std::string target, float timeoutSeconds);
    /// Null when the controller names no such element.
    Node* FindGuiElement(BaseViewerController* controller, std::string_view element) const;
    Task<Handle<Node>> FindGuiElement(std::string target, std::string element, float timeoutSeconds);
    /// None unless the open scene's controller knows the place.
    std::optional<TutorialPos> FindPosInWorld(std::string_view element) const;

    /// Fails when the action does; says "ActionComplete" when it is through, also when it did nothing. Once `isCurrent`
    /// answers no after a wait, the action does nothing more and says nothing.
    Task<> DoAction(TutorialStepAction action, std::function<bool()> isCurrent = {});

private:
    Task<bool> CustomAction(std::string target, std::string param, std::function<bool()> isCurrent);
    void ShowGameObject(const TutorialStepAction& action) const;

    Services _use;
    TypedLogger<TutorialGUIHelper> _logger;
};

} // namespace Ember

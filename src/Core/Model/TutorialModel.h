#pragma once

#include "Core/Resource/ResourceGroup.h"
#include "Engine/Base/Math.h"
#include "Engine/Data/JsonValue.h"

#include <boost/describe.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The "tutorials" file. Members are spelled as the file spells them; an empty text means "not set". Windows, panels and
// scenes are named with a lower-case first letter, and times are in seconds.
namespace Ember {

enum class StartConditionType { world, ui, custom, uiPanel };
BOOST_DESCRIBE_ENUM(StartConditionType, world, ui, custom, uiPanel)

/// A question for the condition checker of that class name.
struct CustomStartCondition {
    std::string type;
    std::string param;
};
BOOST_DESCRIBE_STRUCT(CustomStartCondition, (), (type, param))

/// When a tutorial may start: on the event of its type, if all of these tests pass.
struct StartCondition {
    virtual ~StartCondition() = default;

    StartConditionType type{};
    std::string tutorialNotCompleted;
    std::string tutorialCompleted;
    std::string currentScene; // the exact name of a Scene
    std::vector<ResourceGroup> loadedExpansions;
    int maxInstallVersion = -1; // tested when it is 1 or more
    bool checkInternet = false;
    std::optional<CustomStartCondition> customStartCondition;
};
BOOST_DESCRIBE_STRUCT(StartCondition, (),
                      (type, tutorialNotCompleted, tutorialCompleted, currentScene, loadedExpansions, maxInstallVersion,
                       checkInternet, customStartCondition))

struct WorldStartCondition : StartCondition {
    bool enableInPreShow = false;
};
BOOST_DESCRIBE_STRUCT(WorldStartCondition, (StartCondition), (enableInPreShow))

struct UiStartCondition : StartCondition {
    std::string id; // a window
    bool onClose = false;
    bool preShow = false;
};
BOOST_DESCRIBE_STRUCT(UiStartCondition, (StartCondition), (id, onClose, preShow))

struct UiPanelStartCondition : StartCondition {
    std::string id; // a panel
    bool onClose = false;
};
BOOST_DESCRIBE_STRUCT(UiPanelStartCondition, (StartCondition), (id, onClose))

struct CustomEventStartCondition : StartCondition {
    std::string eventName;
};
BOOST_DESCRIBE_STRUCT(CustomEventStartCondition, (StartCondition), (eventName))

/// What ends a step.
struct CompleteCondition {
    enum class ConditionType {
        soft,
        openWindow,
        closeWindow,
        customEvent,
        closePanel,
        openPanel,
        timeOut,
        showWindow,
        startLoad,
        hidingScene,
        openScene,
        fullCloseWindow
    };
    BOOST_DESCRIBE_NESTED_ENUM(ConditionType, soft, openWindow, closeWindow, customEvent, closePanel, openPanel,
                               timeOut, showWindow, startLoad, hidingScene, openScene, fullCloseWindow)

    ConditionType type = ConditionType::soft;
    std::string target;
};
BOOST_DESCRIBE_STRUCT(CompleteCondition, (), (type, target))

/// What a step does once it is set up.
struct TutorialStepAction {
    enum class ActionType {
        closeWindow,
        openWindow,
        customAction,
        disableInput,
        enableInput,
        hidePanels,
        setPanelsActive,
        closePanel,
        showGameObject
    };
    BOOST_DESCRIBE_NESTED_ENUM(ActionType, closeWindow, openWindow, customAction, disableInput, enableInput, hidePanels,
                               setPanelsActive, closePanel, showGameObject)

    ActionType type = ActionType::closeWindow;
    std::string target;
    std::string param;
    float delay = 0;
};
BOOST_DESCRIBE_STRUCT(TutorialStepAction, (), (type, target, param, delay))

/// A hand or an arrow.
struct PointerConfig {
    int rotation = 0; // degrees
    int offset = 0;   // from the target, along the pointer
    Vec3 pointerOffset{};
    Vec3 targetPosition{}; // pointed at when there is no target object
    int additionalMovementDistance = 0;
    int additionalScaleFactor = 1; // the arrow's squash, in tenths of its scale
    float scale = 1;
    bool scaleFromDefaultCameraSize = false;
    int group = 0;
    float delay = 0;
    bool mirror = false;
};
BOOST_DESCRIBE_STRUCT(PointerConfig, (),
                      (rotation, offset, pointerOffset, targetPosition, additionalMovementDistance,
                       additionalScaleFactor, scale, scaleFromDefaultCameraSize, group, delay, mirror))

enum class HighlightType { world, gui, geometry };
BOOST_DESCRIBE_ENUM(HighlightType, world, gui, geometry)

enum class HighlightShape { none, rect, soft };
BOOST_DESCRIBE_ENUM(HighlightShape, none, rect, soft)

/// Something that a step lifts out of the dimmed screen, with its pointers and its speech bubble.
struct StepHighlight {
    virtual ~StepHighlight() = default;

    HighlightType type{};
    HighlightShape shape{};
    int width = 0; // with a height of 0 too, the element is measured
    int height = 0;
    Vec3 offset{};
    int expand = 0;
    std::optional<PointerConfig> hand;
    std::optional<PointerConfig> arrow;
    bool disableBlackScreen = false;
    std::string bubbleLocaleId;
    bool bubbleOnlyText = false;
    float onlyTextWidth = 400;
    bool bubbleCenterText = false;
    Vec2 bubbleOffset{};
    bool useAnchors = true;
    bool ignoreBlackscreenDelay = false;
    float delay = 0;
    bool disableVisualHighlight = false;
    int softMaskIndex = 2; // -1 chooses by the size of the hole
    float duration = 0.5f;
};
BOOST_DESCRIBE_STRUCT(StepHighlight, (),
                      (type, shape, width, height, offset, expand, hand, arrow, disableBlackScreen, bubbleLocaleId,
                       bubbleOnlyText, onlyTextWidth, bubbleCenterText, bubbleOffset, useAnchors,
                       ignoreBlackscreenDelay, delay, disableVisualHighlight, softMaskIndex, duration))

struct GuiHighlight : StepHighlight {
    std::string target; // a window, a panel, a scene or "camera"
    std::string element;
    bool checkTargetAlive = true;
    bool interactable = true;
    bool enableResetPos = false;
    float searchTimeout = 10; // 0 or less waits for ever
};
BOOST_DESCRIBE_STRUCT(GuiHighlight, (StepHighlight),
                      (target, element, checkTargetAlive, interactable, enableResetPos, searchTimeout))

struct GeometryHighlight : StepHighlight {
    Vec3 position{};
    std::string element;
    bool useElementPos = false;
};
BOOST_DESCRIBE_STRUCT(GeometryHighlight, (StepHighlight), (position, element, useElementPos))

using StartConditions = std::vector<std::shared_ptr<StartCondition>>;
using StepHighlights = std::vector<std::shared_ptr<StepHighlight>>;

/// An entry's "type" chooses its class. A condition must have one; a highlight without a known one is dropped.
void ReadJson(const JsonValue& json, StartConditions& conditions);
void ReadJson(const JsonValue& json, StepHighlights& highlights);

struct Step {
    CompleteCondition completeCondition;
    std::optional<TutorialStepAction> action;
    StepHighlights highlights;
    bool showTapToContinue = false;
    float stepDelay = 0;
    float animDelay = 0.3f;
};
BOOST_DESCRIBE_STRUCT(Step, (), (completeCondition, action, highlights, showTapToContinue, stepDelay, animDelay))

/// An arrow that stays after a tutorial has ended.
struct AfterTutorialPointerConfig {
    std::optional<PointerConfig> pointer; // none shows no arrow
    std::string target;
    std::string element;
    float delay = 0;
};
BOOST_DESCRIBE_STRUCT(AfterTutorialPointerConfig, (), (pointer, target, element, delay))

struct TutorialModel {
    std::string id;
    bool isRepeating = false; // never stored as completed
    std::vector<Step> steps;
    StartConditions startConditions; // any one of them starts it
    bool disablePanelsBeforeTutorial = false;
    bool enablePanelsBeforeTutorial = false;
    bool oneInGameSession = false;
    bool disableInputOnStart = false;
    bool disableTutorialOnLostInternet = false;
    std::optional<AfterTutorialPointerConfig> afterTutorialPointer;
    bool sendAdditionalStatisticEventsOnEnd = false;
};
BOOST_DESCRIBE_STRUCT(TutorialModel, (),
                      (id, isRepeating, steps, startConditions, disablePanelsBeforeTutorial, enablePanelsBeforeTutorial,
                       oneInGameSession, disableInputOnStart, disableTutorialOnLostInternet, afterTutorialPointer,
                       sendAdditionalStatisticEventsOnEnd))

struct TutorialsModel {
    std::vector<TutorialModel> Tutorials; // tried in this order
};
BOOST_DESCRIBE_STRUCT(TutorialsModel, (), (Tutorials))

void ReadJson(const JsonValue& json, TutorialsModel& model);

} // namespace Ember

#pragma once

#include "Core/Tutorial/ITutorialWindowTarget.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Task.h"

#include <optional>
#include <string>
#include <string_view>

// How windows, panels, scenes and services take part in a tutorial without the tutorial knowing their classes.
namespace Ember {

/// A place in the world that a tutorial can point at, and the scale to draw it at.
struct TutorialPos {
    Vec3 Position{0.0f};
    float Scale = 1.0f;
};

/// A scene controller with places that a tutorial can point at.
class ITutorialSceneTarget {
public:
    virtual ~ITutorialSceneTarget() = default;

    /// None for a name that it does not know.
    virtual std::optional<TutorialPos> GetTutorialPos(std::string_view name) = 0;
};

/// A window, panel or scene that a step can ask to do something.
class ITutorialActionController {
public:
    virtual ~ITutorialActionController() = default;

    /// Ends when the action is done.
    virtual Task<> CustomTutorialAction(std::string parameter) = 0;
};

/// Answers a tutorial's own start condition. A condition names the checker by its class name.
class ITutorialCustomConditionChecker {
public:
    virtual ~ITutorialCustomConditionChecker() = default;

    virtual bool IsTutorialStartConditionTrue(std::string_view parameter) = 0;
};

/// Takes named elements from whoever builds a window.
class ITutorialWindowTargetHub {
public:
    virtual ~ITutorialWindowTargetHub() = default;

    virtual void RegisterTutorialElement(std::string name, Node& element) = 0;
};

/// An element that can tidy itself before it is shown alone.
class ITutorialActiveTarget {
public:
    virtual ~ITutorialActiveTarget() = default;

    virtual void PresetForCapture() = 0;
};

} // namespace Ember

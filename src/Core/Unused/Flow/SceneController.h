#pragma once

#include "Core/Flow/Scene.h"
#include "Core/View/BaseViewerController.h"

namespace Ember {

/// A scene told by its kind, with the controller that shows it. The scene flow keeps its own record of the open one.
class SceneController {
public:
    virtual ~SceneController() = default;

    virtual Scene Type() const = 0;
    /// Empty once the controller is gone.
    virtual Handle<BaseViewerController> SceneBehaviour() const = 0;
};

/// The battle's.
class CoreSceneController : public SceneController {
public:
    explicit CoreSceneController(Handle<BaseViewerController> behaviour) : _behaviour(std::move(behaviour)) {}

    Scene Type() const override { return Scene::Core; }
    Handle<BaseViewerController> SceneBehaviour() const override { return _behaviour; }

private:
    Handle<BaseViewerController> _behaviour;
};

} // namespace Ember

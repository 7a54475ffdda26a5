#pragma once

#include "Core/Flow/Scene.h"
#include "Engine/Base/Event.h"
#include "Engine/Base/Task.h"

namespace Ember {

class BaseViewerController;
class LoaderWindow;

struct SceneSwitchOptions {
    /// Locks and hides the interface behind the loader.
    bool ChangeView = true;
    /// The loader stays for at least this long, in engine time.
    float MinimumSeconds = 0.0f;
    bool LoadResources = true;
};

/// Switches between the home screen and the battle, behind the loader window.
class ISceneFlowManager {
public:
    virtual ~ISceneFlowManager() = default;

    // The events of a switch, in the order in which they are raised.
    Event<Scene> OnStartLoading;
    Event<Scene> OnHide; // with the old scene
    Event<Scene> OnBeforeShow;
    Event<Scene> OnAfterShow;
    Event<> LoaderHidden;
    Event<Scene> OnPreAfterShow;

    virtual Scene CurrentScene() const = 0;
    bool CurrentSceneIsMeta() const { return IsSceneIsMeta(CurrentScene()); }
    static bool IsSceneIsMeta(Scene scene) { return scene == Scene::Meta; }
    virtual Scene PreviousScene() const = 0;
    virtual Scene OpeningScene() const = 0;

    /// Ends once the loader has gone, and runs to its end whatever becomes of the caller. While one switch runs,
    /// another does nothing.
    virtual Task<> SwitchSceneAsync(Scene scene, SceneSwitchOptions options = {}) = 0;
    /// Hides the loader. A scene's controller awaits it inside its own `Show`, once the scene is ready.
    virtual Task<> EndLoadAsync(Scene scene) = 0;

    /// The open scene's controller, or null.
    virtual BaseViewerController* GetCurrentScene() const = 0;
    /// Null when the open scene's controller is no T.
    template <class T>
    T* GetSceneController() const {
        return dynamic_cast<T*>(GetCurrentScene());
    }

    // The start-up's steps.
    virtual Task<> InitAsync() = 0;
    /// Null until `InitAsync` has made it.
    virtual LoaderWindow* GetLoader() const = 0;
    /// Ends when the player has given consent, at once when there is no need to ask.
    virtual Task<> TryShowGDPRAsync() = 0;
    virtual Task<> PrepareStartSceneAsync() = 0;
    /// Runs by itself; the task only tells how it went.
    virtual Task<> ShowStartScene() = 0;
};

} // namespace Ember

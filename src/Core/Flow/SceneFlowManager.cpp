/*
 * A switch has two stages: the loader comes up while resources load, then the old scene is hidden
 * and the new one is made and shown. `_switchingSceneInProcess` spans the whole switch,
 * `_isLoading` the time until the loader has gone. `_loadedScene` changes during the first stage
 * and `_openScene` in the second, so they differ in between. `InitAsync` must run first, since it
 * makes the loader and the scenes' parent.
 */
#include "Core/Flow/SceneFlowManager.h"

#include "Core/Configs/IConfigsController.h"
#include "Core/Factories/FactoryService.h"
#include "Core/Flow/StartLevelController.h"
#include "Core/Resource/IResourceManager.h"
#include "Core/Statistic/StatisticLoadingController.h"
#include "Core/User/IUserController.h"
#include "Core/User/UserData.h"
#include "Core/Utils/VersionOrigin.h"
#include "Core/View/AcceptPolicy.h"
#include "Core/View/BaseViewerController.h"
#include "Core/View/IViewManager.h"
#include "Core/View/Loader/LoaderWindow.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Scene/World.h"
#include "Engine/Tween/Tweens.h"

namespace Ember {

Task<> SceneFlowManager::InitAsync() {
    _scenesParent = _services.World.Root().AddChild("Scenes");
    _loader = co_await _services.Factory.CreateNotPreloaded<LoaderWindow>("Loader", _services.LoadingCanvas);
    co_await _loader->Prepare(Scene::NONE, Scene::Meta);
}

// One key serves both as the preference that is looked up and as the name of the window's
// template.
Task<> SceneFlowManager::TryShowGDPRAsync() {
    if (_services.Preferences.HasKey(AcceptPolicy::Key) || _services.Version.IsPlayTestVersion())
        co_return;
    Log::Info("Need Show GDPR Window");
    const auto window =
        co_await _services.Factory.CreateNotPreloaded<AcceptPolicy>(AcceptPolicy::Key, _services.LoadingCanvas);
    co_await window->ShowWithParameters();
}

Task<> SceneFlowManager::PrepareStartSceneAsync() {
    // A player who has completed no level starts in the battle, so the level is loaded before the
    // scene's resources.
    if (_services.User.User().MaxCompletedLevel == 0) {
        _startScene = Scene::Core;
        co_await _services.Levels.LoadNextLevel();
    }
    co_await _services.Resources.TryLoad(_startScene);
}

Task<> SceneFlowManager::SwitchSceneAsync(Scene scene, SceneSwitchOptions options) {
    return _switchingSceneInProcess ? Task<>() : _tasks.Share(Switch(scene, options));
}

Task<> SceneFlowManager::Switch(Scene scene, SceneSwitchOptions options) {
    _switchingSceneInProcess = true;
    // Clears the flag on an exception too; otherwise a failed switch would block later ones.
    const ScopeExit done([this] { _switchingSceneInProcess = false; });
    try {
        co_await StartLoadingAsync(scene, options);
        co_await ShowAsync(scene);
    } catch (const std::exception&) {
        // Once the loader has gone there is nowhere to show the failure, and it is only passed on.
        if (_isLoading && _loader)
            _loader->ShowFailure();
        throw;
    }
}

Task<> SceneFlowManager::StartLoadingAsync(Scene scene, SceneSwitchOptions options) {
    if (std::exchange(_isLoading, true))
        co_return;

    // A play-test build holds on to whatever it has loaded.
    const bool isPlayTest = _services.Version.IsPlayTestVersion();
    const bool loads = options.LoadResources && (!isPlayTest || scene == Scene::Core);
    // The load and the minimum time are asked for here but awaited after the animation, so the
    // waits can overlap.
    const Task<> resources = loads ? _services.Resources.TryLoad(scene) : Task<>();
    const Task<> minimumTime = _services.World.GetScheduler().Delay(options.MinimumSeconds);
    OnStartLoading.Raise(scene);
    SendMilestone("StartLoading_", scene);

    co_await _loader->Prepare(_loadedScene, scene);
    // Kept before the field is overwritten, because the release below needs to know which scene is
    // being left.
    const Scene oldScene = _loadedScene;
    if (scene != Scene::NONE)
        _loadedScene = scene;
    co_await _loader->PlayStartAnimation();
    co_await resources;
    co_await minimumTime;

    // The old resources go only after the new ones are in; reopening the same scene releases
    // nothing.
    if (!isPlayTest && oldScene != scene)
        _services.Resources.TryRelease(oldScene, scene);
    if (_services.Configs.HasSystemModel() && options.ChangeView)
        _services.Views.SetActiveFlag(LOCK_FLAGS::LOADER, false, false);
    SendMilestone("StartLoadingComplete_", scene);
}

Task<> SceneFlowManager::ShowAsync(Scene scene) {
    // After a failed switch the open scene has lost its controller, and can be opened again.
    if (_openScene.Type == scene && (_openScene.Controller || scene == Scene::NONE))
        co_return;
    if (_openScene.Controller) {
        // The hiding is handed to `_tasks` and not awaited, so the new scene doesn't wait for it.
        _tasks.Run(_openScene.Controller->Hide());
        _services.World.System<Tweens>().KillAll();
        OnHide.Raise(_openScene.Type);
    }

    _openingScene = scene;
    if (_loadedScene == Scene::NONE)
        _loadedScene = scene;
    Log::Guard([this, scene] { OnBeforeShow.Raise(scene); });
    _services.Views.HidePanels(true);
    _previousScene = _openScene.Type;

    if (scene == Scene::NONE) {
        _openScene = {};
    } else {
        // The new scene is recorded before `Show`, which can end the load itself; listeners called
        // from there already find the new controller. `Scene::Core` is made from the template
        // "Core".
        _openScene = {scene, _services.Factory.Create<BaseViewerController>(EnumName(scene), *_scenesParent)};
        co_await _openScene.Controller->Show();
    }
    OnPreAfterShow.Raise(scene);
}

Task<> SceneFlowManager::EndLoad(Scene scene) {
    OnAfterShow.Raise(_openingScene);
    SendMilestone("EndLoading_", scene);
    // Waits for whatever groups are loading at this point before the loader is taken away.
    co_await _services.Resources.GetAllCurrentLoadingGroups().LoadingTask;
    co_await HideLoaderAsync();
}

Task<> SceneFlowManager::HideLoaderAsync() {
    _services.Views.SetActiveFlag(LOCK_FLAGS::LOADER, true, true);
    co_await _loader->LoadEnd();
    _loader->Release();
    // Cleared before the event, so listeners find the load finished and the next switch prepares
    // the loader again.
    _isLoading = false;
    LoaderHidden.Raise();
}

void SceneFlowManager::SendMilestone(std::string_view prefix, Scene scene) const {
    _services.LoadingStatistics.SendLoadingEventByMode(fmt::format("{}{}", prefix, scene));
}

} // namespace Ember

/*
 * Declares the scene switcher and the state it keeps between calls: the open scene with its
 * controller, the previous one, the one being opened and the loader window. Callers work through
 * the ISceneFlowManager overrides. EndLoadAsync and ShowStartScene pass their private coroutines
 * through the one task scope, and the getters simply read the fields.
 */
#pragma once

#include "Core/Flow/ISceneFlowManager.h"
#include "Engine/Base/Handle.h"

namespace Ember {

class FactoryService;
class IConfigsController;
class IResourceManager;
class IUserController;
class IViewManager;
class Node;
class Preferences;
class StartLevelController;
class StatisticLoadingController;
class VersionOrigin;
class World;

// Pairs a scene's type with its controller, so CurrentScene and GetCurrentScene answer from one
// record.
struct OpenScene {
    Scene Type = Scene::NONE;
    Handle<BaseViewerController> Controller;
};

/// Makes each scene's controller from its template, and covers the change with the loader window.
class SceneFlowManager final : public ISceneFlowManager {
public:
    // Apart from the struct itself nothing is owned here: copying it copies references, so each
    // service must outlive the manager.
    struct Services {
        Ember::World& World;
        Node& LoadingCanvas;
        IViewManager& Views;
        IResourceManager& Resources;
        FactoryService& Factory;
        StatisticLoadingController& LoadingStatistics;
        const IConfigsController& Configs;
        IUserController& User;
        StartLevelController& Levels;
        const Ember::Preferences& Preferences;
        const VersionOrigin& Version;
    };

    explicit SceneFlowManager(Services services) : _services(services) {}

    Scene CurrentScene() const override { return _openScene.Type; }
    Scene PreviousScene() const override { return _previousScene; }
    Scene OpeningScene() const override { return _openingScene; }
    BaseViewerController* GetCurrentScene() const override { return _openScene.Controller.Get(); }
    LoaderWindow* GetLoader() const override { return _loader.Get(); }

    Task<> SwitchSceneAsync(Scene scene, SceneSwitchOptions options = {}) override;
    Task<> EndLoadAsync(Scene scene) override { return _tasks.Share(EndLoad(scene)); }

    Task<> InitAsync() override;
    Task<> TryShowGDPRAsync() override;
    Task<> PrepareStartSceneAsync() override;
    // Reads _startScene at the moment of the call, so a choice of start scene has to be stored
    // before this; otherwise Meta is shown.
    Task<> ShowStartScene() override { return _tasks.Share(ShowAsync(_startScene)); }

private:
    Task<> Switch(Scene scene, SceneSwitchOptions options);
    Task<> StartLoadingAsync(Scene scene, SceneSwitchOptions options);
    Task<> ShowAsync(Scene scene);
    Task<> EndLoad(Scene scene);
    Task<> HideLoaderAsync();
    void SendMilestone(std::string_view prefix, Scene scene) const;

    Services _services;
    Handle<Node> _scenesParent;
    Handle<LoaderWindow> _loader;
    OpenScene _openScene;
    Scene _previousScene = Scene::NONE;
    Scene _openingScene = Scene::NONE;
    Scene _loadedScene = Scene::NONE; // the one whose resources the loader last prepared for
    Scene _startScene = Scene::Meta;
    bool _switchingSceneInProcess = false;
    bool _isLoading = false;
    // Declared last and therefore destroyed first, while the handles and flags above still exist.
    TaskScope _tasks;
};

} // namespace Ember

#pragma once

#include "Core/Flow/Scene.h"
#include "Core/Utils/Logger.h"
#include "Engine/Scene/Node.h"

namespace Ember {

class AssetSystem;
class CrossSceneLoaderWindow;
class IExpansionController;
class IInputController;
class Image;
class IViewManager;
class Preferences;
class ProgressBar;
class Random;
class RemotePacksStatus;
class TDLoaderWindow;

/// One look of the loader, for one kind of transition. Presenters sit on the loader's node; the first that fits is
/// used.
class BaseLoaderPresenter : public Component {
public:
    using Component::Component;

    virtual bool IsEnableCurrentPresenter(Scene currentScene, Scene newScene) const = 0;
    virtual bool HasName(std::string_view /*presenterName*/) const { return false; }

    virtual Task<> Prepare() { return {}; }
    virtual Task<> StartLoad() { return {}; }
    virtual void UpdateProgress(float /*progress*/) {}
    virtual Task<> EndLoad() { return {}; }
    virtual void Release() {}
};

/// The start screen: a picture that differs from the last start's, and the progress bar.
class FirstTimeLoaderPresenter final : public BaseLoaderPresenter {
public:
    struct Parts {
        Node& StartScreen;
        Image& Picture;
        ProgressBar& Bar;
        /// Addresses of the pictures to choose from.
        std::vector<std::string> Pictures;
    };
    struct Services {
        IViewManager& Views;
        AssetSystem& Assets;
        Preferences& Prefs;
        Ember::Random& Random;
        const EngineLogger& Logger;
    };

    FirstTimeLoaderPresenter(Node& node, Parts parts, Services services);

    bool IsEnableCurrentPresenter(Scene currentScene, Scene newScene) const override;
    Task<> Prepare() override;
    void UpdateProgress(float progress) override;
    Task<> EndLoad() override;

private:
    int ChoosePicture() const;
    bool IsOnDevice(const std::string& address) const;

    Parts _parts;
    Services _services;
    TypedLogger<FirstTimeLoaderPresenter> _logger;
    bool _hasPicture = false;
};

/// Into a battle.
class TDLoaderPresenter final : public BaseLoaderPresenter {
public:
    TDLoaderPresenter(Node& node, TDLoaderWindow& window, IViewManager& views)
        : BaseLoaderPresenter(node), _window(window), _viewManager(views) {}

    bool IsEnableCurrentPresenter(Scene, Scene newScene) const override { return newScene == Scene::Core; }
    Task<> StartLoad() override;
    Task<> EndLoad() override;

private:
    TDLoaderWindow& _window;
    IViewManager& _viewManager;
};

/// Out of a battle. The screen goes without a fade.
class TDToWorldLoaderPresenter final : public BaseLoaderPresenter {
public:
    TDToWorldLoaderPresenter(Node& node, TDLoaderWindow& window, IViewManager& views)
        : BaseLoaderPresenter(node), _window(window), _viewManager(views) {}

    bool IsEnableCurrentPresenter(Scene currentScene, Scene) const override { return currentScene == Scene::Core; }
    Task<> StartLoad() override;
    Task<> EndLoad() override;

private:
    TDLoaderWindow& _window;
    IViewManager& _viewManager;
};

/// Between two scenes outside the battle.
class CrossSceneLoaderPresenter final : public BaseLoaderPresenter {
public:
    CrossSceneLoaderPresenter(Node& node, CrossSceneLoaderWindow& window, IViewManager& views, IInputController& input)
        : BaseLoaderPresenter(node), _window(window), _viewManager(views), _inputController(input) {}

    bool IsEnableCurrentPresenter(Scene currentScene, Scene newScene) const override;
    Task<> StartLoad() override;
    Task<> EndLoad() override;

private:
    CrossSceneLoaderWindow& _window;
    IViewManager& _viewManager;
    IInputController& _inputController;
};

/// The downloads of content packs, after the home screen has been left for no scene.
class BundlesLoaderPresenter final : public BaseLoaderPresenter {
public:
    struct Parts {
        std::vector<Node*> Loaders; // the first is shown
        std::vector<Node*> ObjectsToShow;
        std::vector<Node*> ObjectsToHide; // at the end
        std::vector<Node*> ObjectsToHideOnStart;
        Node& TextToHide;
        ProgressBar& Bar;
    };

    BundlesLoaderPresenter(Node& node, Parts parts, IExpansionController& expansions);

    bool IsEnableCurrentPresenter(Scene currentScene, Scene newScene) const override;
    bool HasName(std::string_view presenterName) const override { return presenterName == "bundles"; }
    Task<> Prepare() override;
    Task<> StartLoad() override;
    Task<> EndLoad() override;
    void Release() override;

private:
    void ResetBar();
    Task<> FollowDownloads();

    Parts _parts;
    IExpansionController& _expansionController;
    Vec3 _progressBarInitPos;
    std::shared_ptr<RemotePacksStatus> _packsStatus;
    Task<> _fullScreenLoader;
};

} // namespace Ember

/*
 * Runs the start-up as one coroutine that spreads over many frames: services, resources, player
 * and configs, language, then the first scene. `Start` launches `Run`, which awaits
 * `InitCoreSystemsAsync` and turns an exception from it into the failed state. Most steps use what
 * earlier ones left behind, so their order is part of the logic.
 */
#include "App/Runner.h"

#include "App/Composition/GameInstaller.h"
#include "Core/View/Loader/LoaderWindow.h"

namespace Ember {
namespace {

using enum ResourceGroup;

// `LoadResources` waits for these groups and throws if one is missing. The background ones are
// only requested there, and waited for just before the first scene.
const std::vector<ResourceGroup> AwaitedGroups{core, configs, fonts};
const std::vector<ResourceGroup> BackgroundGroups{gui,       vfx,      locations_images, locations_backgrounds,
                                                  portraits, abilities};

// Where the loader's bar stands.
constexpr float ResourcesRequested = 0.1f;
// Also the scale for the loading itself: a request that is half done puts the bar at 0.5 * 0.6 =
// 0.3.
constexpr float ResourcesLoaded = 0.6f;
constexpr float ServicesReady = 0.8f;
constexpr float SceneReady = 1.0f;

} // namespace

Runner::Runner(GameInstaller& game) : _game(game), _logger(game.Engine.Logger) {}

void Runner::Start() {
    if (_status != Status::NotStarted)
        return;
    // Set before the call, because `Run` may set a later status before it returns. A failed
    // start-up cannot be started again, since the status never goes back to `NotStarted`.
    _status = Status::Starting;
    _sequence = Run();
}

Task<> Runner::Run() {
    try {
        co_await InitCoreSystemsAsync();
        _status = Status::Started;
        co_return;
    } catch (...) {
        Log::Exception();
    }
    // The failure is handled below the `try` because a handler cannot contain `co_await`; success
    // has left by `co_return`. Saving goes off first, so that a half-loaded player is not written
    // while the message is shown.
    _game.Core.Users.DisableSaving();
    _status = Status::Failed;
    co_await ShowFailure();
}

Task<> Runner::InitCoreSystemsAsync() {
    ISceneFlowManager& sceneFlow = _game.View.SceneFlow;
    LocaleController& locale = _game.View.Locale;
    ServerServices& server = _game.Server;
    StatisticServices& statistics = _game.Statistics;

    server.Server.ApplicationStart();
    SendEnterPointOnce();
    co_await locale.Init();
    co_await _game.Network.SoftUpdate.InitAsync(server.Server.CheckInternet());
    // The scene flow has to be ready before `LoadResources`, whose progress goes to its loader.
    co_await WhenAll({sceneFlow.InitAsync(), _game.Core.Resources.InitAsync()});
    co_await server.Expansions.Initialize();
    co_await LoadResources();
    _game.Core.Configs.Initialize();

    // The player reads the consent window while the rest loads.
    const Task<> consent = sceneFlow.TryShowGDPRAsync();
    // From here on the user and the configs can be read, as the language check and the controllers
    // need.
    LoadPlayerAndConfigs();
    statistics.Controller.Init();
    statistics.Capabilities.SendCapabilities();
    _game.Core.Users.ValidateState();
    co_await locale.SetStartCurrentLanguage();
    server.Expansions.LoadAllExpansionLoaders();
    statistics.Gdpr.SendInstallOrEnter();
    co_await CheckLanguage();

    _game.InstallGameControllers();
    _game.Engine.Milestones.OnInit.Raise();
    _game.Engine.Milestones.OnAfterInit.Raise();
    SetProgress(ServicesReady);
    co_await sceneFlow.PrepareStartSceneAsync();
    // A scene that found the background groups still loading would have to force them.
    co_await _game.Core.Resources.GetAllCurrentLoadingGroups().LoadingTask;
    SetProgress(SceneReady);

    // The scene waits for the player's answer even when all else is ready.
    co_await consent;
    // Once the loader has gone the player is in the game. A failure after that belongs to the scene, as in any later
    // switch: it is logged, and the game plays on and keeps saving.
    bool isSceneUp = false;
    // Subscribed before the scene is asked for, so that a loader hidden early is not missed.
    const Subscription loaderHidden = sceneFlow.LoaderHidden.Subscribe([&isSceneUp] { isSceneUp = true; });
    const Task<> firstScene = sceneFlow.ShowStartScene();
    statistics.Loading.SendLoadingEventByMode("showWorld");
    try {
        co_await firstScene;
    } catch (...) {
        // With the loader still up, the exception goes on to `Run` and ends the start-up. Later
        // ones are logged and the status still becomes `Started`.
        if (!isSceneUp)
            throw;
        Log::Exception();
    }
}

void Runner::SendEnterPointOnce() {
    Preferences& preferences = _game.Engine.Preferences;
    if (preferences.HasKey(UserData::AlreadySendEnterPoint))
        return;
    _game.Statistics.Gdpr.SendGdprEvent("gdpr", "enterPoint", _game.Engine.Version.GetIntAppVersion());
    // Written after the event, so if sending throws, the next start tries again.
    preferences.SetInt(UserData::AlreadySendEnterPoint, 1);
}

Task<> Runner::LoadResources() {
    IResourceManager& resources = _game.Core.Resources;
    const LoadOptions together{.LoadWithoutLoadsQueue = true};

    _logger.Log("Start loading resources");
    const LocalResources request = resources.LoadGroups(AwaitedGroups, ResourceSource::Constant, together);
    SetProgress(ResourcesRequested);
    // Polls once a frame to move the bar. A finished task does not prove that the groups arrived,
    // hence the check of each one afterwards.
    while (!request.LoadingTask.IsDone()) {
        co_await _game.Engine.Scheduler.NextFrame();
        SetProgress(request.Progress() * ResourcesLoaded);
    }
    for (const ResourceGroup group : AwaitedGroups) {
        if (!resources.IsResourceGroupLoaded(group))
            throw std::runtime_error(fmt::format("The resource group {} could not be loaded", group));
    }

    resources.LoadGroups(BackgroundGroups, ResourceSource::Constant, together);
    // The pointer can be used unchecked, as `fonts` is among the groups just verified.
    _game.View.Fonts.Init(resources.GetResourceGroup(fonts)->GetAllAssets());
}

// The player comes first: the A/B slots, which choose the files, are read from the user id.
void Runner::LoadPlayerAndConfigs() {
    CoreServices& services = _game.Core;
    services.Users.Init();
    _game.Engine.Milestones.OnStateLoaded.Raise();
    services.Users.FillState();
    services.Configs.LoadConfigs();
    services.Configs.PrepareConfigs();
}

// A new install needs no update. Otherwise the app version is compared with the one in the user's
// language data: 12 against 12 updates the locale, 13 against 12 takes the path for an updated
// game.
Task<> Runner::CheckLanguage() {
    LocaleController& locale = _game.View.Locale;
    locale.CheckState();
    if (_game.Statistics.Controller.IsInstall()) {
        _logger.Log("Locale: game is installed");
    } else if (_game.Engine.Version.GetIntAppVersion() == _game.Core.Users.User().LanguagesData.LocaleVersion) {
        _logger.Log("Locale: update locale");
        co_await locale.UpdateLocale();
    } else {
        _logger.Log("Locale: after update game");
        co_await locale.AfterGameUpdate();
    }
}

Task<> Runner::ShowFailure() {
    ISceneFlowManager& sceneFlow = _game.View.SceneFlow;
    // The failure may have come before the scene flow made its loader, for example from
    // `locale.Init()`.
    if (!sceneFlow.GetLoader())
        co_await sceneFlow.InitAsync();
    sceneFlow.GetLoader()->ShowFailure();
}

// Needs the loader, so it must not be called before the scene flow is initialised.
void Runner::SetProgress(float progress) {
    _game.View.SceneFlow.GetLoader()->SetProgress(progress);
}

} // namespace Ember

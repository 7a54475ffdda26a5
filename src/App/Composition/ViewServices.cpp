/*
 * Builds the windows, language and scene-flow services from the rest of the game, and registers
 * the templates for the loader, the consent window and the page notice. The services are wired by
 * reference, each taking the ones declared before it. Templates are registered as callbacks that
 * read `game.View` only when they are called, so registration itself builds no window.
 */
#include "App/Composition/ViewServices.h"

#include "App/Composition/GameInstaller.h"
#include "Core/View/SafeAreaComponent.h"
#include "Engine/Ui/UiSystem.h"
#include "Templates/Loader/LoaderTemplate.h"

namespace Ember {
namespace {

// The user is looked up on demand, because these services are made before a user has to exist: the
// lookup gives null for as long as `HasUser()` is false.
LocaleController::Services LocaleNeeds(GameInstaller& game) {
    EngineServices& engine = game.Engine;
    return {engine.Assets,
            engine.Preferences,
            engine.Platform.Device,
            engine.Version,
            engine.Logger,
            Lazy<UserData>([&users = game.Core.Users] { return users.HasUser() ? &users.User() : nullptr; }),
            game.Server.Server,
            game.Server.LocaleRequests,
            game.Statistics.Loading};
}

// Adds a node to the canvas as a side effect, so it should run once per canvas. The component it
// returns is the one that the view manager is built on.
SafeAreaComponent& AddSafeArea(Node& canvas) {
    Node& area = AddRect(canvas, "SafeArea");
    area.Add<SafeAreaFitter>();
    return area.Add<SafeAreaComponent>();
}

// `look.Battle` goes to two presenters and is therefore passed without a move. The other parts
// that are moved have a single taker each.
void ComposeLoader(GameInstaller& game, Node& root) {
    EngineServices& engine = game.Engine;
    ViewServices& view = game.View;
    LoaderLook look = BuildLoader(root, view.Kit, view.Locale, engine.Random);
    root.Add<FirstTimeLoaderPresenter>(std::move(look.Start),
                                       FirstTimeLoaderPresenter::Services{view.Views, engine.Assets, engine.Preferences,
                                                                          engine.Random, engine.Logger});
    root.Add<TDLoaderPresenter>(look.Battle, view.Views);
    root.Add<TDToWorldLoaderPresenter>(look.Battle, view.Views);
    root.Add<CrossSceneLoaderPresenter>(look.BetweenScenes, view.Views, game.Core.InputGate);
    root.Add<BundlesLoaderPresenter>(std::move(look.Downloads), game.Server.Expansions);
    root.Add<LoaderWindow>(std::move(look.Window), view.Locale, engine.Version.GetStringAppVersion(),
                           game.Network.SoftUpdate.GetSoftUpdateVersion());
}

void ComposeConsent(GameInstaller& game, Node& root) {
    EngineServices& engine = game.Engine;
    root.Add<AcceptPolicy>(BuildAcceptPolicy(root, game.View.Kit),
                           AcceptPolicy::Services{game.Statistics.Gdpr, engine.Preferences, game.View.Pages,
                                                  engine.Version.GetIntAppVersion()});
}

} // namespace

// Members are initialised in the order of the header, whatever the order here, and `Kit` needs
// `Locale` while `Pages` needs `Opener`. `Views` and `SceneFlow` need each other: `Views` comes
// first and gets a lazy pointer, which must not be resolved before `SceneFlow` has been
// constructed.
ViewServices::ViewServices(GameInstaller& game)
    : Locale(LocaleNeeds(game), game.Engine.Folders.PersistentData()),
      Fonts(game.Engine.World.System<UiSystem>().Fonts()),
      Kit(game.Engine.Assets, Locale, game.Sound.Sound, game.Sound.Vibration),
      Views({game.Boot.MainCanvas.Get<Canvas>(), AddSafeArea(game.Boot.MainCanvas), game.Boot.Cameras,
             game.Core.Factory, Lazy<ISceneFlowManager>([this] { return &SceneFlow; }), game.Statistics.Actions,
             game.Engine.Logger}),
      SceneFlow({game.Engine.World, game.Boot.LoaderCanvas, Views, game.Core.Resources, game.Core.Factory,
                 game.Statistics.Loading, game.Core.Configs, game.Core.Users, game.Core.Levels, game.Engine.Preferences,
                 game.Engine.Version}),
      Opener({game.Engine.Platform.Links, game.Core.Factory, game.Boot.LoaderCanvas, game.Engine.Logger}),
      Pages(game.Engine.Settings.WebHost, game.Engine.Assets.ContentFolder(), {Opener, Locale, game.Engine.Logger}) {}

void AddLoaderTemplates(GameInstaller& game) {
    const std::string group = EnumName(ResourceGroup::gui_loader);
    // `std::ref` keeps `bind_front` from storing a copy of the game. The callbacks hold a
    // reference, so the game has to outlive their use.
    game.Engine.Templates.Add("Loader", std::bind_front(ComposeLoader, std::ref(game)), group);
    game.Engine.Templates.Add(AcceptPolicy::Key, std::bind_front(ComposeConsent, std::ref(game)), group);
    game.Engine.Templates.Add(
        PageOpener::NoticeKey, [&game](Node& root) { root.Add<PageNotice>(BuildPageNotice(root, game.View.Kit)); },
        group);
}

} // namespace Ember

/*
 * Registers the recipes for the home scene, its tab bar, play button, settings and panels, and
 * links them to services that are made later. AddHomeTemplates runs in the installer's
 * constructor, when Player, Shop and MetaProgress are still null; the recipes therefore capture
 * the game and look these up when a node is built. ConnectHomeServices then fills the lazy
 * references in HomeServices, through which the scene, the tabs and the play button reach the
 * windows' services.
 */
#include "App/Composition/HomeServices.h"

#include "App/Composition/GameInstaller.h"
#include "App/Composition/MetaProgressServices.h"
#include "App/Composition/PlayerServices.h"
#include "App/Composition/ShopServices.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Model/SystemModel.h"
#include "Core/User/UserData.h"
#include "Templates/Meta/HomePanelTemplates.h"
#include "Templates/Meta/HomeSceneTemplate.h"
#include "Templates/Meta/HomeTemplates.h"
#include "Templates/Meta/SettingsTemplate.h"
#include "UI/GUI/Meta/MetaSceneBehaviour.h"

namespace Ember {
namespace {

// Dereferences `game.Player`, so the scene can be built only after InstallGameControllers. The
// idle scene is built first because the behaviour works on it.
void ComposeHomeScene(GameInstaller& game, Node& root) {
    HomeServices& home = game.Home;
    MetaIdleScene& idle = BuildHomeScene(root, game.Engine.Assets, game.Boot.VirtualCameras);
    root.Add<MetaSceneBehaviour>(
        idle, MetaSceneBehaviour::Dependencies{game.View.SceneFlow, game.Sound.Sound, game.View.Views,
                                               game.Boot.VirtualCameras, home.Field, game.Player->Collection,
                                               game.Player->Deck, home.CollectionService, home.ShopService});
}

void ComposeTabBar(GameInstaller& game, Node& root) {
    // The tabs come from the configuration, which must be loaded before this bar is built.
    const SystemModel& model = game.Core.Configs.SystemModel();
    const MetaBottomPanelController::Services services{
        game.View.Views, game.Sound.Vibration, game.Engine.Signals,     game.Statistics.Actions,
        model,           game.Sound.Sound,     game.Home.CollectionTab, game.Home.ShopTab};
    root.Add<MetaBottomPanelController>(BuildTabBar(root, game.View.Kit, model.MetaTabsConfig.MetaTabInfos), services);
}

void ComposePlayButton(GameInstaller& game, Node& root) {
    // Quests is handed over as the lazy reference, so the button itself does not require
    // MetaProgress to be there.
    const PlayButtonController::Services services{game.View.SceneFlow,      game.Home.Quests,
                                                  game.Core.Levels,         game.Statistics.Actions,
                                                  game.Boot.VirtualCameras, game.Core.InputGate};
    root.Add<PlayButtonController>(BuildPlayButton(root, game.View.Kit), services);
}

void ComposeSettings(GameInstaller& game, Node& root) {
    EngineServices& engine = game.Engine;
    const SettingsLook look = BuildSettings(root, game.View.Kit);
    // The panel must be added before the button below, which fetches it from PanelRoot with Get.
    // The version strings are read here, when the node is built.
    look.PanelRoot.Add<MetaSettingsPanel>(
        look.Panel, MetaSettingsPanel::Services{.Locale = game.View.Locale,
                                                .Users = game.Core.Users,
                                                .ABTests = game.Core.ABTests,
                                                .Sound = game.Sound.Sound,
                                                .Prefs = engine.Preferences,
                                                .Clipboard = engine.Platform.Clipboard,
                                                .Opener = game.View.Opener,
                                                .AppVersion = engine.Version.GetStringAppVersion(),
                                                .SoftUpdateVersion = game.Network.SoftUpdate.GetSoftUpdateVersion(),
                                                .Pages = game.View.Pages,
                                                .CommunityUrl = engine.Settings.CommunityUrl});
    root.Add<MetaSettingsButton>(MetaSettingsButton::Parts{look.PanelRoot.Get<MetaSettingsPanel>(), look.CloseButton,
                                                           look.MainButton, look.Blocker});
}

// Recipes that need nothing but the kit capture only that; the others capture the game, because
// they read its services when they run.
void AddInfoPanels(GameInstaller& game) {
    TemplateRegistry& templates = game.Engine.Templates;
    const Kit& kit = game.View.Kit;
    const std::string gui = EnumName(ResourceGroup::gui);
    templates.Add(
        EnumName(UiPanel::MetaBackground),
        [&kit](Node& root) {
            BuildHomeBackground(root, kit);
            root.Add<MetaBackground>();
        },
        gui);
    templates.Add(
        EnumName(UiPanel::MetaProfilePanel),
        [&kit](Node& root) {
            BuildProfilePanel(root, kit);
            root.Add<MetaProfilePanel>();
        },
        gui);
    templates.Add(
        EnumName(UiPanel::MetaPowerPanel),
        [&game](Node& root) {
            // CurrentRank is read when the panel is built, not when the template is registered, so
            // the function that ConnectHomeServices puts in later is the one used from then on.
            // Without MetaProgress the panel still works, but does not follow changes of rank.
            auto& panel =
                root.Add<MetaPowerPanel>(BuildRankPanel(root, game.View.Kit), game.Core.Users, game.Home.CurrentRank);
            // The panel stays up over the upgrades window, where the rank goes up.
            if (game.MetaProgress)
                panel.FollowRank(game.MetaProgress->Upgrades.CurrentLevelChanged);
        },
        gui);
    templates.Add(
        EnumName(UiPanel::MetaValuePanel),
        [&game](Node& root) { root.Add<MetaValuePanel>(BuildValuePanel(root, game.View.Kit), game.Core.Users.User()); },
        gui);
    templates.Add(
        EnumName(UiPanel::StageInfoView),
        [&game](Node& root) { root.Add<StageInfoView>(BuildStageInfo(root, game.View.Kit), game.Core.Users); }, gui);
    templates.Add(
        EnumName(UiPanel::MetaLevelPanel),
        [&game](Node& root) {
            // Unlike the panels above, this one dereferences `game.Player` and cannot be built
            // before the player services exist.
            root.Add<MetaLevelPanel>(BuildLevelTrack(root, game.View.Kit),
                                     MetaLevelPanel::Services{game.Core.Users, game.Core.Configs.SystemModel(),
                                                              game.Player->Rewards, game.Statistics.Actions});
        },
        gui);
}

/// No flow opens these by name; a tutorial may.
void AddUnlistedPanels(GameInstaller& game) {
    TemplateRegistry& templates = game.Engine.Templates;
    const std::string gui = EnumName(ResourceGroup::gui);
    templates.Add(
        EnumName(UiPanel::MetaLocationNamePanel),
        [&game](Node& root) {
            // Needs `game.Player` as well, so a tutorial can open it only after
            // InstallGameControllers.
            root.Add<LocationNamePanel>(BuildLocationName(root, game.View.Kit), game.Player->Locations,
                                        game.Core.Users);
        },
        gui);
    templates.Add(
        EnumName(UiPanel::MetaReloadPopup),
        [&game](Node& root) {
            const ReloadLook look = BuildReloadPopup(root, game.View.Kit);
            // The view that has the two logos sits on the parent of the big win logo, not on the
            // popup's root, so BuildReloadPopup must keep that logo under a parent.
            look.BigWinLogo.Parent()->Add<LogoPopupView>(look.BigWinLogo, look.BadLuckLogo);
            root.Add<MetaReloadPopup>(
                look.Popup, MetaReloadPopup::Services{game.View.Views, game.View.SceneFlow, game.Core.Levels});
        },
        gui);
}

/// Until the upgrades have a service of their own: the saved rank under its title.
std::string SavedRank(const IUserController& users) {
    // A rank of zero or below shows the title alone; rank 3 shows the title, a space and 3. The
    // title is localized on each call, so a change of language shows the next time the rank is
    // asked for.
    const int rank = users.User().UpgradesData.CurrentLevel;
    const std::string title = LocalizationExtensions::Localize("Adventurer_title");
    return rank <= 0 ? title : fmt::format("{} {}", title, rank);
}

} // namespace

void AddHomeTemplates(GameInstaller& game) {
    TemplateRegistry& templates = game.Engine.Templates;
    const std::string gui = EnumName(ResourceGroup::gui);
    // The scene goes into the `core` group, like the battle scene, while the panels below go into
    // `gui`.
    templates.Add(EnumName(Scene::Meta), std::bind_front(ComposeHomeScene, std::ref(game)),
                  EnumName(ResourceGroup::core));
    templates.Add(EnumName(UiPanel::MetaBottomPanel), std::bind_front(ComposeTabBar, std::ref(game)), gui);
    templates.Add(EnumName(UiPanel::PlayButton), std::bind_front(ComposePlayButton, std::ref(game)), gui);
    templates.Add(EnumName(UiPanel::MetaSettingsButton), std::bind_front(ComposeSettings, std::ref(game)), gui);
    AddInfoPanels(game);
    AddUnlistedPanels(game);
    // A function that is already set is kept. Otherwise the saved rank serves until
    // ConnectHomeServices runs, so panels find a callable function here from the start.
    if (!game.Home.CurrentRank)
        game.Home.CurrentRank = [&users = game.Core.Users] { return SavedRank(users); };
}

// Runs after Shop and MetaProgress are made. Each reference is filled only if it is still empty,
// and its function looks the service up when called, giving null if the owner is not there.
void ConnectHomeServices(GameInstaller& game) {
    // A test may have put stand-ins in their place.
    HomeServices& home = game.Home;
    if (!home.CollectionTab)
        home.CollectionTab = Lazy<INotifiableController>(
            [&game]() -> INotifiableController* { return game.Shop ? &game.Shop->Collection : nullptr; });
    if (!home.ShopTab)
        home.ShopTab = Lazy<INotifiableController>(
            [&game]() -> INotifiableController* { return game.Shop ? &game.Shop->Shop : nullptr; });
    // Points to the same Collection object as CollectionTab, but as a BaseService: the tab bar
    // uses it through one interface and the home scene through the other. ShopTab and ShopService
    // are paired in the same way.
    if (!home.CollectionService)
        home.CollectionService =
            Lazy<BaseService>([&game]() -> BaseService* { return game.Shop ? &game.Shop->Collection : nullptr; });
    if (!home.ShopService)
        home.ShopService =
            Lazy<BaseService>([&game]() -> BaseService* { return game.Shop ? &game.Shop->Shop : nullptr; });
    if (!home.Quests)
        home.Quests = Lazy<IQuestsController>(
            [&game]() -> IQuestsController* { return game.MetaProgress ? &game.MetaProgress->Quests : nullptr; });
    // Replaced without a test, unlike the references above: AddHomeTemplates has already put a
    // function here, so a test for an empty one would leave the saved rank in use. The saved rank
    // remains the answer while MetaProgress is null.
    home.CurrentRank = [&game] {
        return game.MetaProgress ? game.MetaProgress->Upgrades.GetCurrentRank() : SavedRank(game.Core.Users);
    };
}

} // namespace Ember

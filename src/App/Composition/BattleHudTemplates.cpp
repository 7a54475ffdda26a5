/*
 * Registers the battle HUD's panels by name in the engine's template registry. Each entry is a
 * builder that takes a root node, lays out its parts with a Build function and the shared kit,
 * then adds the component that drives them, handing it the services it needs. The builders hold
 * the installer by reference and read its services only when they run. So the installer must
 * outlive them, and Battle and Player must be set by the time a builder that uses them is called,
 * not when it is registered.
 */
#include "App/Composition/BattleHudTemplates.h"

#include "App/Composition/BattleServices.h"
#include "App/Composition/GameInstaller.h"
#include "App/Composition/PlayerServices.h"
#include "Core/Tutorial/TutorialElements.h"
#include "Templates/Battle/HudTemplates.h"
#include "Templates/Battle/PanelTemplates.h"
#include "Templates/Battle/ResultTemplates.h"
#include "Templates/Battle/Unused/PauseTemplates.h"
#include "UI/GUI/Core/Unused/CurrencyPanels.h"

namespace Ember {
namespace {

void AddFrame(GameInstaller& game) {
    TemplateRegistry& templates = game.Engine.Templates;
    templates.Add("DeploymentPanel", [&game](Node& root) {
        // Parts are built first because both the tutorial condition and the panel need them: the
        // condition sits on the start button's own node, the panel on the root.
        const DeploymentPanel::Parts parts = BuildDeploymentPanel(root, game.View.Kit);
        // A wave's start has no signal of its own for the tutorial.
        parts.Start.GetNode().Add<TutorialButtonClickCompleteCondition>(game.Engine.Signals, "fight");
        root.Add<DeploymentPanel>(parts, game.View.Views);
    });
    templates.Add("CoreLevelWavesProgressBar", [&game](Node& root) {
        // The bar is built as an argument, so its parts are complete before the component is
        // added. The same holds for the other one-line builders below.
        root.Add<CoreLevelWavesProgressBar>(BuildWavesBar(root, game.View.Kit), game.Battle->Level, game.Core.Users,
                                            game.Player->Locations);
    });
    templates.Add("CorePowerPanel", [&game](Node& root) {
        root.Add<CorePowerPanel>(BuildPowerPanel(root, game.View.Kit), game.Battle->Rules.Power);
    });
    // This builder and the settings button's use neither Battle nor Player, so they do not depend
    // on a battle being set.
    templates.Add("VersionPanel", [&game](Node& root) {
        root.Add<VersionPanel>(BuildVersionPanel(root, game.View.Kit), game.Engine.Version, game.Network.SoftUpdate);
    });
    templates.Add("CoreSettingsButton", [&game](Node& root) {
        root.Add<CoreSettingsButton>(BuildCoreSettings(root, game.View.Kit), game.View.SceneFlow, game.Sound.Sound,
                                     game.Core.Users);
    });
}

void AddDeploymentPanels(GameInstaller& game) {
    TemplateRegistry& templates = game.Engine.Templates;
    templates.Add("CoreUnitPanel", [&game](Node& root) {
        // Battle is dereferenced here, inside the builder, so the panel gets the Level of the
        // battle that is current when it is built. Reading it outside the lambda would tie the
        // panel to whatever was there at registration.
        root.Add<CoreUnitPanel>(BuildUnitPanel(root, game.View.Kit), game.Core.Configs.SystemModel(),
                                game.Core.Resources, game.Battle->Level);
    });
    templates.Add("CoreUpgradesPanel", [&game](Node& root) {
        root.Add<CoreUpgradesPanel>(BuildUpgradesPanel(root, game.View.Kit), game.Battle->Rules.Upgrades);
    });
    templates.Add("ReceiptPanel", [&game](Node& root) {
        // The values fill Services by position, so a change to the order of its members has to be
        // repeated here.
        const ReceiptPanel::Services services{game.View.Views,    game.Core.Resources, game.Core.Configs.SystemModel(),
                                              game.Battle->Rules, game.Player->Deck,   game.Player->Collection};
        root.Add<ReceiptPanel>(BuildReceiptPanel(root, game.View.Kit), services);
    });
}

void AddResults(GameInstaller& game) {
    TemplateRegistry& templates = game.Engine.Templates;
    templates.Add("CoreCompletedRound",
                  [&game](Node& root) { root.Add<CoreCompletedRound>(BuildRoundBanner(root, game.View.Kit)); });
    templates.Add("CoreCompletedWindow", [&game](Node& root) {
        // The result window draws on the most services: the battle's rules, the player's locations
        // and rewards, both statistics senders, and sound and vibration. Both Battle and Player
        // must therefore still exist when the window is built.
        const CoreCompletedWindow::Services services{game.Core.Users,          game.Core.Configs.SystemModel(),
                                                     game.Battle->Rules,       game.Player->Locations,
                                                     game.Player->Rewards,     game.Statistics.Actions,
                                                     game.Statistics.External, game.View.Views,
                                                     game.View.SceneFlow,      game.Sound.Sound,
                                                     game.Sound.Vibration};
        root.Add<CoreCompletedWindow>(BuildResultWindow(root, game.View.Kit), services);
    });
}

/// No panel set lists these, but a tutorial may open them by name.
void AddUnlistedPanels(GameInstaller& game) {
    TemplateRegistry& templates = game.Engine.Templates;
    templates.Add("CorePausePanel", [&game](Node& root) {
        // Needs Player for the rewards but nothing from Battle.
        const CorePausePanel::Services services{game.View.Views, game.View.SceneFlow, game.Core.Users, game.Sound.Sound,
                                                game.Player->Rewards};
        root.Add<CorePausePanel>(BuildPausePanel(root, game.View.Kit), services);
    });
    templates.Add("CoreYesNoPanel",
                  [&game](Node& root) { root.Add<CoreYesNoPanel>(BuildYesNoPanel(root, game.View.Kit)); });
    // The registered name and the component's type differ in their first letter. The string is the
    // name to open the panel by, so keep each as spelled.
    templates.Add("CoreGachaValuePanel", [&game](Node& root) {
        root.Add<GoreGachaValuePanel>(BuildGachaValuePanel(root, game.View.Kit), game.Battle->Level);
    });
}

} // namespace

// The four groups register different names and none reads what another added, so their order is
// free. A new panel belongs in the group it is shown with.
void AddBattleHudTemplates(GameInstaller& game) {
    AddFrame(game);
    AddDeploymentPanels(game);
    AddResults(game);
    AddUnlistedPanels(game);
}

} // namespace Ember

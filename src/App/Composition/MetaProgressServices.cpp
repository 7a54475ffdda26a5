#include "App/Composition/MetaProgressServices.h"

#include "App/Composition/GameInstaller.h"
#include "App/Composition/PlayerServices.h"
#include "Templates/Meta/UpgradesTemplates.h"

namespace Ember {
namespace {

std::function<void(const ActionEvent&)> ActionsOf(GameInstaller& game) {
    return [&game](const ActionEvent& action) { game.Statistics.Actions.SendActionsEvent(action); };
}

} // namespace

MetaProgressServices::MetaProgressServices(GameInstaller& game)
    : Upgrades(game.Core.Users, game.Core.Configs.SystemModel(), ActionsOf(game), game.Player->Rewards),
      Stats(game.Core.Users, Upgrades),
      Quests({game.Core.Users, game.Core.Configs.SystemModel(), game.View.SceneFlow, game.Player->Locations,
              game.View.Views, ActionsOf(game), game.Core.Levels}),
      OpenIcons(game.Core.Users, game.View.SceneFlow, game.Player->Locations),
      CompletedGame({game.View.Views, game.View.SceneFlow, game.Core.Users, ActionsOf(game), OpenIcons,
                     game.Engine.Version, [] { return false; }}) {}

void MetaProgressServices::Initialize(RunnerEvents& milestones) {
    Quests.Initialize(milestones);
    OpenIcons.Initialize(milestones);
}

void AddMetaProgressTemplates(GameInstaller& game) {
    TemplateRegistry& templates = game.Engine.Templates;
    templates.Add("UpgradesWindow", [&game](Node& root) {
        MetaProgressServices& meta = *game.MetaProgress;
        const UpgradesWindow::Services services{meta.Upgrades,       game.Core.Users, game.View.Views,    meta.Stats,
                                                game.Engine.Signals, ActionsOf(game), game.Engine.Version};
        root.Add<UpgradesWindow>(BuildUpgradesWindow(root, game.View.Kit, game.Sound.Sound), services);
    });
    templates.Add("LevelUpPanel", [&game](Node& root) {
        MetaProgressServices& meta = *game.MetaProgress;
        root.Add<LevelUpPanel>(BuildLevelUpPanel(root, game.View.Kit),
                               LevelUpPanel::Services{meta.Upgrades, game.View.Views, meta.Stats, game.Sound.Sound});
    });
}

} // namespace Ember

/*
 * Builds the controllers that change the player's state and registers the reward windows that work
 * with them. None of the controllers takes another as an argument, so their order among themselves
 * is free.
 */
#include "App/Composition/PlayerServices.h"

#include "App/Composition/GameInstaller.h"
#include "Templates/Windows/RewardTemplates.h"

namespace Ember {
namespace {

// Gathers what both reward windows need. It follows game.Player, so it is called inside the
// builders, when a window is made, and not at registration.
BaseRewardWindow::Services RewardWindowNeeds(GameInstaller& game) {
    return {game.View.Views, game.Player->Rewards, game.Statistics.Actions, game.Sound.Sound};
}

} // namespace

// No initializer goes through game.Player, which is this very object still under construction. The
// callback for Balance reads game.Statistics only when an action is sent.
PlayerServices::PlayerServices(GameInstaller& game)
    : Rewards(game.Core.Users, {game.View.Views, game.Core.Resources, MakeRewardVisuals(game.View.Kit)}),
      Collection(game.Core.Users, game.Core.Configs.SystemModel()),
      Deck(game.Core.Users, game.Core.Configs.SystemModel(), game.Engine.Random),
      Locations(game.Core.Users, game.Core.Configs.SystemModel()),
      Balance(game.Core.Users,
              [&game](const ActionEvent& action) { game.Statistics.Actions.SendActionsEvent(action); }) {}

void AddRewardTemplates(GameInstaller& game) {
    TemplateRegistry& templates = game.Engine.Templates;
    templates.Add("BlockingBackground", [&game](Node& root) {
        BuildBlockingBackground(root, game.View.Kit);
        root.Add<BlockingBackground>();
    });
    templates.Add("RewardWindow", [&game](Node& root) {
        root.Add<RewardWindow>(BuildRewardWindow(root, game.View.Kit), RewardWindowNeeds(game));
    });
    templates.Add("SimpleRewardPopup", [&game](Node& root) {
        root.Add<SimpleRewardPopup>(BuildSimpleRewardPopup(root, game.View.Kit), RewardWindowNeeds(game));
    });
}

} // namespace Ember

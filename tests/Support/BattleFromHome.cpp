/*
 * Taps its way from the home screen into a battle and opens a unit's card there.
 */
#include "Support/BattleFromHome.h"

#include "App/Composition/BattleServices.h"
#include "Game/Gameplay/Battle.h"
#include "Game/Gameplay/Level/LevelData.h"

namespace Ember {

bool OpenUnitCardInTheNextBattle(GameDriver& game, const std::string& unit) {
    game.Tap("PlayPlace/StartButton");
    game.Run(0.5f);
    game.WaitForScene(Scene::Core);
    Battle& battle = game->Battle->Rules;
    if (!game.RunUntil([&] { return battle.Deployment.InDeploymentStage(); }, 60))
        return false;
    game.Run(1);
    // The step after the request comes before the tap, which aims at the screen point of the
    // zone's spawn position.
    game->Battle->Level.EventsManager.DeploymentRequested.Raise({unit, 1, 1, 2});
    game.Step();
    game.Tap(game.PointOf(battle.PlayerField.GetZoneById(2).SpawnPosition));
    game.Run(0.5f);
    return true;
}

} // namespace Ember

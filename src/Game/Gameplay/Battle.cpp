/*
 * Builds the services and systems of a fight around one shared LevelData and passes the phases of
 * the fight on to them. Prepare starts the systems, takes the level and shows both fields;
 * SpawnEnemies and BeginDeployment then initialise the services, and Update runs timers before
 * systems while a wave is fought. Dispose ends the services before it resets the level data, so
 * that the same object can run the next battle.
 */
#include "Game/Gameplay/Battle.h"

#include "Core/Game/CollectionController.h"
#include "Core/Game/DeckController.h"
#include "Core/Model/SystemModel.h"
#include "Core/User/UserData.h"
#include "Engine/Base/Guid.h"
#include "Game/Gameplay/Level/LevelData.h"

namespace Ember {

// Members are built in the order the class declares them, not in the order listed here. Deployment
// takes references to Groups, Merges, Units and Inventory, so keep those declared above it.
Battle::Battle(const BattleDependencies& game)
    : Level(game.Level),
      PlayerField(Level.EventsManager, UnitTeam::Player),
      EnemyField(Level.EventsManager, UnitTeam::Enemy),
      Timers(Level.TimeConfig, game.Logger),
      Shots(Level, game.Model, game.Stage),
      Attacks(Level, Shots, game.Logger),
      Units(Level),
      Targeting(Level, game.Logger),
      Navigation(Level, game.Stage, game.Random),
      Projectiles(Level),
      Abilities({Level, Timers, Attacks, game.Stage, game.Logger}, Navigation),
      HealthBars(Level, game.HealthBars),
      UnitMaker({Level, Timers, Attacks, game.Stage, game.Logger}, game.Model),
      Groups(Level, game.Model, UnitMaker, game.Stage),
      Merges(game.Model),
      Receipts(game.Model.HeroReceiptsConfig),
      Deployment({Level, game.Model, game.User.GameData.UserDeploymentData, PlayerField, EnemyField, Groups, Merges,
                  Units, Inventory, game.Stage, game.Hud}),
      Gacha({Level, game.Model, game.Deck, game.Collection, game.Random, PlayerField, game.Stage, game.Hud}),
      Upgrades(Level, game.Model, game.Deck, game.Hud),
      Heroes(Level, Receipts, Deployment, game.Collection),
      Spawner(game.Model, Groups, EnemyField),
      Enemies(Level, Spawner, game.Stage),
      Power(Level, Enemies),
      KillRewards(Level),
      Completion({Level, game.User, Timers, Power, Upgrades, game.SendStatistics}),
      RoundRewards(Level, game.Model.GachaConfigs, game.User.GameData, game.Hud, game.RequestSave),
      Tutor(Level, game.User, Deployment, game.Signals, game.Scheduler),
      _collection(game.Collection),
      _deck(game.Deck) {
    for (ISystem* system :
         std::initializer_list<ISystem*>{&Units, &Targeting, &Navigation, &Projectiles, &Abilities, &HealthBars})
        Systems.AddSystem(*system);
}

// The level outlives us, and its units hold timers of ours.
Battle::~Battle() {
    Level.ClearUnits();
}

void Battle::Prepare(const LevelConfig& config) {
    Systems.Start();
    Level.LevelConfig = config;
    Level.LevelState.Guid = Guid::New().ToString();
    _collection.Init();
    _deck.Init();
    // The first battle finds both fields already shown by their constructors, and these calls do
    // nothing. After a Dispose they rebuild the hidden fields with free zones.
    PlayerField.Show();
    EnemyField.Show();
}

void Battle::SpawnEnemies() {
    Enemies.Init();
    KillRewards.Init();
    Completion.Init();
    Tutor.Init();
}

void Battle::BeginDeployment() {
    Level.TimeConfig.SetTimeMultiplier(1.0f);
    Level.TimeConfig.Stopwatch.Start();
    Deployment.Init();
    // Called directly for the first deployment; later ones come from the phase subscription made
    // in Init.
    Deployment.StartDeployment();
    Gacha.Init();
    RoundRewards.Init();
}

void Battle::Update() {
    if (Level.LevelState.IsOver() || !Level.LevelState.IsIn(BattleState::Battle))
        return;
    // The clock is refreshed before timers and systems run, so both work with this frame's time.
    Level.TimeConfig.UpdateCurrentTime();
    Level.TimeConfig.UpdateTimeDelta();
    Timers.UpdateSystem();
    Systems.Update();
}

void Battle::LateUpdate() {
    if (!Level.LevelState.IsOver())
        Systems.LateUpdate();
}

void Battle::Dispose() {
    Systems.Dispose();
    Level.TimeConfig.Stopwatch.Stop();
    // Services end before the level is reset: a Deployment still listening for the Deploy phase
    // would open a new deployment.
    for (BaseService* service : Services())
        Log::Guard([service] { service->Dispose(); });
    Log::Guard([this] { PlayerField.Hide(); });
    Log::Guard([this] { EnemyField.Hide(); });
    Log::Guard([this] { Level.Dispose(); });
    Power.Clear();
}

std::vector<BaseService*> Battle::Services() {
    return {&Enemies,    &KillRewards, &Deployment, &Gacha,  &RoundRewards,
            &Completion, &Timers,      &Upgrades,   &Heroes, &Tutor};
}

} // namespace Ember

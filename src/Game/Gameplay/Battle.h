#pragma once

#include "Game/Gameplay/Abilities/AbilitiesSystem.h"
#include "Game/Gameplay/Deployment/DeploymentField.h"
#include "Game/Gameplay/Deployment/DeploymentService.h"
#include "Game/Gameplay/Deployment/Factories.h"
#include "Game/Gameplay/Deployment/GachaService.h"
#include "Game/Gameplay/Deployment/HeroService.h"
#include "Game/Gameplay/Deployment/InventoryController.h"
#include "Game/Gameplay/Deployment/ReceiptController.h"
#include "Game/Gameplay/Deployment/UpgradesService.h"
#include "Game/Gameplay/Flow/BattleService.h"
#include "Game/Gameplay/Flow/CompleteBattleService.h"
#include "Game/Gameplay/Flow/CorePowerController.h"
#include "Game/Gameplay/Flow/CoreTutorService.h"
#include "Game/Gameplay/Flow/RewardServices.h"
#include "Game/Gameplay/Services/AttackService.h"
#include "Game/Gameplay/Services/TimerService.h"
#include "Game/Gameplay/Systems/HealthBarsSystem.h"
#include "Game/Gameplay/Systems/NavigationSystem.h"
#include "Game/Gameplay/Systems/ProjectileSystems.h"
#include "Game/Gameplay/Systems/TargetingSystem.h"
#include "Game/Gameplay/Systems/UnitSystem.h"

#include <vector>

namespace Ember {

struct LevelConfig;

/// What the battle needs of the rest of the game. All of it outlives the battle's services.
struct BattleDependencies {
    LevelData& Level;
    const SystemModel& Model;
    UserData& User;
    CollectionController& Collection;
    DeckController& Deck;
    Ember::Scheduler& Scheduler;
    Ember::Random& Random;
    SignalBus& Signals;
    const EngineLogger& Logger;
    std::function<void(const ActionEvent&)> SendStatistics;
    IBattleStage& Stage;
    IBattleHud& Hud;
    IHealthBars& HealthBars;
    /// Queues a save of the player's state, which the battle changes only where it keeps a record across battles.
    std::function<void()> RequestSave = [] {};
};

/// Every service and system of the battle rules, wired together. One instance fights any number of battles, each of
/// them: Prepare, SpawnEnemies, BeginDeployment, frames, Dispose. A scene subscribes its views between the first two.
class Battle {
public:
    explicit Battle(const BattleDependencies& game);
    ~Battle();

    /// Starts the systems and takes the level to play.
    void Prepare(const LevelConfig& config);
    /// Puts the first wave on the field and starts the services that follow the fight.
    void SpawnEnemies();
    /// Starts the clock and hands the field to the player.
    void BeginDeployment();

    /// One battle frame if a wave is being fought, otherwise nothing. Not to be called during a pause.
    void Update();
    void LateUpdate();

    /// Leaves everything ready for the next battle; a step that fails is logged and the others still run. Views end
    /// their own subscriptions first, since the phase returns to Deploy.
    void Dispose();

    /// The rule services that Dispose ends.
    std::vector<BaseService*> Services();

    LevelData& Level;
    DeploymentHUD PlayerField;
    DeploymentHUD EnemyField;
    TimerService Timers;

    ProjectileCreateService Shots;
    AttackService Attacks;
    UnitSystem Units;
    TargetingSystem Targeting;
    NavigationSystem Navigation;
    ProjectileMoveSystem Projectiles;
    AbilitiesSystem Abilities;
    HealthBarsSystem HealthBars;
    SystemsManager Systems; // the six above; the scene adds its own

    UnitFactory UnitMaker;
    UnitGroupFactory Groups;
    DeploymentMergeService Merges;
    InventoryController Inventory;
    ReceiptController Receipts;
    DeploymentService Deployment;
    GachaService Gacha;
    UpgradesService Upgrades;
    HeroService Heroes;

    SpawnService Spawner;
    BattleService Enemies;
    CorePowerController Power;
    RewardService KillRewards;
    CompleteBattleService Completion;
    RoundRewardService RoundRewards;
    CoreTutorService Tutor;

private:
    CollectionController& _collection;
    DeckController& _deck;
};

} // namespace Ember

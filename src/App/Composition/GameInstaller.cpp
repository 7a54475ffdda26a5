/*
 * Makes, starts and ends one whole game in stages. The constructor builds what needs no player
 * state and registers the templates, Start publishes them and sets the start-up going, and
 * InstallGameControllers adds the rest once the player is loaded. Until then the pointers are
 * null, which is why pausing and quitting test Shop first.
 */
#include "App/Composition/GameInstaller.h"

#include "App/Composition/BattleHudTemplates.h"
#include "App/Composition/BattleServices.h"
#include "App/Composition/CheatServices.h"
#include "App/Composition/MetaProgressServices.h"
#include "App/Composition/PlayerServices.h"
#include "App/Composition/ShopServices.h"
#include "App/Composition/TutorialServices.h"
#include "App/Composition/UnusedTemplates.h"
#include "Core/Flow/CoreApplication.h"
#include "Core/Utils/CoroutineHelper.h"

namespace Ember {

// Core is made before Server, which needs its resources and users, so Core gets the expansions
// lazily and must not ask for them during construction. View and StartUp receive the installer
// itself while it is still being built.
GameInstaller::GameInstaller(GameEnvironment environment)
    : Engine(std::move(environment)),
      Boot(Engine),
      Network(Engine.Settings, Engine.Version, Engine.Platform, Engine.Folders, Engine.Scheduler, Engine.Preferences,
              Engine.Logger),
      Core(Engine, Network.SoftUpdate, Lazy<IExpansionController>([this] { return &Server.Expansions; })),
      Server(Network, Engine.Platform, Engine.Assets, Core.Resources, Core.Users, Engine.Logger),
      Statistics({Engine.Settings, Engine.Platform, Engine.Folders, Network, Server.Server, Core.Users, Core.ABTests,
                  Engine.Logger}),
      Sound(Engine, Core),
      View(*this),
      StartUp(*this) {
    Server.AddPackLoaders(View.SceneFlow, Core.Resources, Core.Users, Core.Configs);
    Core.Coroutines.Contruct({&Statistics.Enter}, {&Statistics.Enter});

    // Controllers hear a milestone in the order in which they are initialised, here and in InstallGameControllers.
    Server.Server.Initialize(Engine.Milestones);
    Core.ABTests.Initialize(Engine.Milestones);
    Sound.Sound.Initialize(Engine.Milestones);

    AddLoaderTemplates(*this);
    AddRewardTemplates(*this);
    AddBattleSceneTemplates(*this);
    AddBattleHudTemplates(*this);
    AddShopTemplates(*this);
    AddHomeTemplates(*this);
    AddUnusedTemplates(*this);
    AddCheatTemplates(*this);
    AddMetaProgressTemplates(*this);
    AddTutorialTemplates(*this);
}

// Flows and nodes use the services, so they go first.
GameInstaller::~GameInstaller() {
    StartUp.Stop();
    Engine.Scheduler.Shutdown();
    Engine.World.Clear();
    // Nodes may schedule more work while they are being destroyed, so the scheduler is shut down
    // again after the world is cleared.
    Engine.Scheduler.Shutdown();
    Sound.Sound.Dispose();
}

void GameInstaller::Start() {
    // Publishing comes first, so that the start-up finds the templates among the assets.
    Engine.PublishTemplates();
    StartUp.Start();
}

void GameInstaller::InstallGameControllers() {
    BeforeGameControllers.Raise();
    // The order matters: Battle reads Player in its constructor, and the cheats read both.
    Player = std::make_unique<PlayerServices>(*this);
    Battle = std::make_unique<BattleServices>(*this);
    Shop = std::make_unique<ShopServices>(*this);
    MetaProgress = std::make_unique<MetaProgressServices>(*this);
    ConnectHomeServices(*this);
    Tutorial = std::make_unique<TutorialServices>(*this);
    if (Engine.Version.IsCheatsEnabled())
        Cheats = std::make_unique<CheatServices>(*this);

    // Initialised only after all the controllers are made, so a milestone handler can rely on the
    // others being there.
    Player->Locations.Initialize(Engine.Milestones);
    MetaProgress->Initialize(Engine.Milestones);
    Statistics.DeckStata.Initialize(Engine.Milestones);
    Player->Balance.Initialize(Engine.Milestones);
    Tutorial->Controller.Initialize(Engine.Milestones);
    Sound.Vibration.Initialize(Engine.Milestones);
    Statistics.Attribution.Initialize(Engine.Milestones);
}

// Chests hear only of the pause, not of the return from it. The separate guards let the
// application hear of it even if the chests fail.
void GameInstaller::SetPaused(bool isPaused) {
    if (isPaused && Shop)
        Log::Guard([this] { Shop->Chests.OnApplicationPause(); });
    Log::Guard([&] { Core.Application.OnApplicationPause(isPaused); });
}

void GameInstaller::SetFocus(bool hasFocus) {
    Log::Guard([&] { Core.Coroutines.OnApplicationFocus(hasFocus); });
}

void GameInstaller::Quit() {
    Log::Guard([this] { Core.Coroutines.OnApplicationQuit(); });
    if (Shop)
        Log::Guard([this] { Shop->Chests.OnApplicationQuit(); });
    // Runs last and without a guard, so an exception from here reaches the caller.
    Core.Application.OnApplicationQuit();
}

} // namespace Ember

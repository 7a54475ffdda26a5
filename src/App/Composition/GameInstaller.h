#pragma once

#include "App/Composition/BootScene.h"
#include "App/Composition/CoreServices.h"
#include "App/Composition/EngineServices.h"
#include "App/Composition/HomeServices.h"
#include "App/Composition/ServerServices.h"
#include "App/Composition/SoundServices.h"
#include "App/Composition/StatisticServices.h"
#include "App/Composition/ViewServices.h"
#include "App/Runner.h"

namespace Ember {

struct BattleServices;
struct MetaProgressServices;

struct CheatServices;

struct PlayerServices;
struct ShopServices;
struct TutorialServices;

/// The composition root: one whole game, with every service in the order in which it is made. It needs no window.
struct GameInstaller {
    explicit GameInstaller(GameEnvironment environment);
    GameInstaller(const GameInstaller&) = delete;
    GameInstaller& operator=(const GameInstaller&) = delete;
    ~GameInstaller();

    /// Begins the start-up, which goes on as the world is stepped. Templates must be registered before this.
    void Start();
    void SetPaused(bool isPaused);
    void SetFocus(bool hasFocus);
    /// Follows a pause. The world is not stepped afterwards.
    void Quit();

    /// The start-up calls this once player state and configuration are there, just before `OnInit`.
    void InstallGameControllers();

    /// Asks whoever runs the game to end it.
    Event<> QuitRequested;
    /// The last moment at which the player state can be changed without any of the game's controllers noticing.
    Event<> BeforeGameControllers;

    EngineServices Engine;
    BootScene Boot;
    NetworkServices Network;
    CoreServices Core;
    ServerServices Server;
    StatisticServices Statistics;
    SoundServices Sound;
    ViewServices View;
    HomeServices Home;

    // These read the player state or the configuration, and are null until `InstallGameControllers`.
    std::unique_ptr<PlayerServices> Player;
    std::unique_ptr<BattleServices> Battle;
    std::unique_ptr<ShopServices> Shop;
    std::unique_ptr<MetaProgressServices> MetaProgress;
    std::unique_ptr<TutorialServices> Tutorial;
    /// Only where cheats are on.
    std::unique_ptr<CheatServices> Cheats;

    Runner StartUp;
};

} // namespace Ember

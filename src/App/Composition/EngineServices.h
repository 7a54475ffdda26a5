#pragma once

#include "App/GameContent.h"
#include "Core/Flow/RunnerEvents.h"
#include "Core/Utils/Logger.h"
#include "Core/Utils/VersionOrigin.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/SignalBus.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Platform/PlayerFolders.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/World.h"

namespace Ember {

/// What one game is started on.
struct GameEnvironment {
    GameContent Content;
    PlayerFolders Folders;
    Ember::Platform Platform;
    std::uint64_t Seed = 0;
};

/// What everything else stands on: settings, clocks, the scene and the assets.
struct EngineServices {
    explicit EngineServices(GameEnvironment environment);

    /// Lists every registered template among the assets, in its group or else in `gui`.
    void PublishTemplates();

    const Ember::Settings Settings;
    const PlayerFolders Folders;
    const Ember::Platform Platform;
    const EngineLogger Logger;
    const VersionOrigin Version;
    Ember::Preferences Preferences;
    Ember::Random Random;
    SignalBus Signals;
    RunnerEvents Milestones;
    Ember::Scheduler Scheduler;
    Ember::World World;
    AssetSystem Assets;
    TemplateRegistry Templates;

private:
    Subscription _assetLoading;
};

} // namespace Ember

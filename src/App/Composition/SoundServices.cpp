/*
 * Connects the sound manager and the vibration to the engine, and ticks the vibration on each
 * world update.
 */
#include "App/Composition/SoundServices.h"

#include "App/Composition/CoreServices.h"
#include "App/Composition/EngineServices.h"

namespace Ember {

namespace {

// Falls back to a default-constructed configuration when the asset yields no model, so the caller
// gets a usable value either way.
SoundManagerConfig LoadSoundConfig(IResourceManager& resources) {
    return resources.GetModelByAssetName<SoundManagerConfig>("SoundManagerConfig", ResourceGroup::configs)
        .value_or(SoundManagerConfig());
}

} // namespace

// The tick's lambda captures this, so the object must stay at one address while subscribed. The
// subscription is declared last and is therefore destroyed first, while Vibration still exists.
SoundServices::SoundServices(EngineServices& engine, CoreServices& core)
    : Sound({Mixer, engine.Assets, core.Users, engine.Scheduler, engine.Platform.WallClock,
             [&core] { return LoadSoundConfig(core.Resources); }},
            engine.Logger),
      Vibration(engine.Platform.Vibrator, core.Users, engine.Logger),
      _tick(engine.World.Updated.Subscribe([this](float deltaTime) { Vibration.Tick(deltaTime); })) {}

} // namespace Ember

/*
 * Makes the resource, configuration, user and input services and joins those that need each other.
 * Users and configuration are needed by the A/B tests, yet both also need something from them, so
 * they reach them through a callback and a lazy reference. UserLinks gathers what the user
 * controller asks of other services into such callbacks.
 */
#include "App/Composition/CoreServices.h"

#include "App/Composition/EngineServices.h"
#include "Core/Flow/CoreApplication.h"
#include "Core/Locale/LocaleController.h"
#include "Core/Server/ISoftUpdateController.h"
#include "Core/Utils/CoroutineHelper.h"
#include "Engine/Input/Input.h"

namespace Ember {
namespace {

/// Throws for a patch's file that could not make a player: "state" is a whole one, any other is laid over one.
void CheckStateFile(const std::string& name, std::string_view text) {
    if (name == "state") {
        ParseUserData(text, name);
    } else {
        // The result is thrown away: the text is laid over default data only to see whether it can
        // be read, and the player's real state is not touched.
        UserData scratch;
        FillFromJson(text, scratch, name);
    }
}

// Called while `core` is still being made. The callbacks only keep references, and
// GetConfigPostfix must not be called before ABTests exists.
UserControllerLinks UserLinks(CoreServices& core, EngineServices& engine, ISoftUpdateController& softUpdate) {
    return {
        .ReadDataFile =
            [&core](const std::string& name) {
                // The check is bound to the file's name and passed along with the request. Where
                // there is no value, the caller gets an empty string.
                return core.Resources.GetDataFile(name, std::bind_front(CheckStateFile, name)).value_or("");
            },
        .GetConfigPostfix = [&core](const std::string& name) { return core.ABTests.GetConfigPostfix(name); },
        .GetSoftUpdateVersion = [&softUpdate] { return softUpdate.GetSoftUpdateVersion(); },
        .DropSoftUpdate = [&softUpdate] { softUpdate.DropSoftUpdate(); },
        .ClearDownloads =
            [&engine] {
                LocaleController::ClearLanguages(engine.Folders.PersistentData());
                // `remove_all` throws on a file system error; the guard keeps that from the
                // caller.
                Log::Guard([&engine] { std::filesystem::remove_all(engine.Assets.CacheFolder()); });
            },
    };
}

} // namespace

CoreServices::CoreServices(EngineServices& engine, ISoftUpdateController& softUpdate,
                           Lazy<IExpansionController> expansions)
    : Objects(engine.World),
      Resources(engine.Scheduler, engine.Assets, softUpdate, std::move(expansions), engine.Logger, Objects),
      Factory(Resources),
      Configs(Resources, Lazy<ABTestController>([this] { return &ABTests; }), engine.Logger),
      Users(engine.Folders.Files(), engine.Version.GetIntAppVersion(), engine.Scheduler, engine.Preferences,
            engine.Logger, UserLinks(*this, engine, softUpdate)),
      ABTests(Users, Configs, engine.Logger),
      Levels(Resources, Users, Configs, ABTests, engine.Scheduler, engine.Logger),
      InputModule(engine.World.System<Input>().Router()),
      InputGate(&InputModule, engine.Logger),
      Application(Objects.CreateEmptyGameObject("CoreApplication").Add<CoreApplication>(Users, engine.Logger)),
      Coroutines(Objects.CreateEmptyGameObject("CoroutineHelper").Add<CoroutineHelper>()) {}

} // namespace Ember

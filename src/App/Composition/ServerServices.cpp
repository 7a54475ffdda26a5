/*
 * Builds the network layer in two stages. NetworkServices makes the HTTP client, the shared
 * context and the soft update; ServerServices then builds the API clients and the content packs on
 * top of them. The loader for level packs is added in a separate call.
 */
#include "App/Composition/ServerServices.h"

#include "Core/Flow/Settings.h"
#include "Core/Resource/IResourceManager.h"

namespace Ember {

NetworkServices::NetworkServices(const Settings& settings, const VersionOrigin& version, const Platform& platform,
                                 const PlayerFolders& folders, Scheduler& scheduler, Preferences& preferences,
                                 const EngineLogger& logger)
    : Http(scheduler),
      Context{{settings.StaticHost, settings.ApiHost}, version, Http, scheduler, platform.WallClock, preferences},
      SoftUpdate(Context, folders.PersistentData(), logger) {}

// The members form a chain: Requests takes Server, LocaleRequests takes Requests, and Expansions
// takes both Packs and Server. Their declaration order in the struct must keep each one ahead of
// its users. The release callback holds resources by reference.
ServerServices::ServerServices(NetworkServices& network, const Platform& platform, const AssetSystem& assets,
                               IResourceManager& resources, IUserController& users, const EngineLogger& logger)
    : Server(network.Context, platform.Device, users, logger),
      Requests(network.Context, Server, logger),
      LocaleRequests(Requests, logger),
      Packs(assets, network.Http, network.Context.ExpansionsPath()),
      Expansions({Packs, network.Context.Scheduler, platform.Device, network.Context.Version, Server,
                  [&resources](ResourceGroup group) { resources.ReleaseGroupImmediate(group); }},
                 logger) {}

// Each call creates another loader and passes its ownership to Expansions, so one call is enough.
void ServerServices::AddPackLoaders(ISceneFlowManager& sceneFlow, IResourceManager& resources, IUserController& users,
                                    const IConfigsController& configs) {
    Expansions.AddLoader(std::make_unique<LevelsExpansionsController>(
        BaseAutoLoader::Services{Expansions, sceneFlow, Server, resources}, users, configs));
}

} // namespace Ember

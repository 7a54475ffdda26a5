#pragma once

#include "Core/Server/ExpansionController.h"
#include "Core/Server/LocaleRequestController.h"
#include "Core/Server/RequestController.h"
#include "Core/Server/ServerController.h"
#include "Core/Server/SoftUpdateController.h"
#include "Engine/Assets/PackCache.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Platform/Platform.h"
#include "Engine/Platform/PlayerFolders.h"

namespace Ember {

struct Settings;

/// HTTP and the soft update. They come before the resources and the player state, which both ask for the patch.
struct NetworkServices {
    NetworkServices(const Settings& settings, const VersionOrigin& version, const Platform& platform,
                    const PlayerFolders& folders, Scheduler& scheduler, Preferences& preferences,
                    const EngineLogger& logger);

    HttpClient Http;
    ServerContext Context;
    SoftUpdateController SoftUpdate;
};

/// The online state, the server's clock, the API clients and the content packs.
struct ServerServices {
    ServerServices(NetworkServices& network, const Platform& platform, const AssetSystem& assets,
                   IResourceManager& resources, IUserController& users, const EngineLogger& logger);

    /// Call it once the scene flow exists, before the start-up begins.
    void AddPackLoaders(ISceneFlowManager& sceneFlow, IResourceManager& resources, IUserController& users,
                        const IConfigsController& configs);

    ServerController Server;
    RequestController Requests;
    LocaleRequestController LocaleRequests;
    PackCache Packs;
    ExpansionController Expansions;
};

} // namespace Ember

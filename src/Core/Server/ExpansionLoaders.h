#pragma once

#include "Core/Resource/ResourceGroup.h"
#include "Engine/Base/Event.h"
#include "Engine/Base/Task.h"

#include <memory>
#include <vector>

namespace Ember {

class IConfigsController;
class IExpansionController;
class IResourceManager;
class ISceneFlowManager;
class IServerController;
class IUserController;
class RemotePacksStatus;
struct ExpansionsData;
struct LocalResources;

/// A policy on top of the pack table: when to fetch which packs, and what to do with those that arrive.
class IExpansionsLoader {
public:
    virtual ~IExpansionsLoader() = default;

    /// In the editor, and in a play-test build, a loader never fetches by itself.
    virtual void Init(bool isEditor) = 0;
    virtual std::vector<ResourceGroup> GetPackToUpdate() const = 0;
    virtual Task<> AfterPacksPreloaded() = 0;
    virtual float LoadToMemoryProgress() const = 0;
};

/// Knows the good moments to fetch packs: whenever the player is on the home screen and online.
class BaseAutoLoader {
public:
    struct Services {
        IExpansionController& Expansions;
        ISceneFlowManager& SceneFlow;
        IServerController& Server;
        IResourceManager& Resources;
    };

    virtual ~BaseAutoLoader() = default;

    /// Null when none of the packs is missing.
    std::shared_ptr<RemotePacksStatus> DownloadRequiredPacks(std::vector<ResourceGroup> requiredPacks);

protected:
    explicit BaseAutoLoader(Services services) : _services(services) {}

    void SubscribeToTriggers();
    virtual void DownloadRequiredPacks() = 0;
    virtual void ExpansionLoaded(ResourceGroup group) = 0;

    Services _services;

private:
    Subscriptions _subscriptions;
};

/// Keeps the save's list of the packs on the device. Every level ships with the game, so it has nothing to fetch.
class LevelsExpansionsController final : public BaseAutoLoader, public IExpansionsLoader {
public:
    LevelsExpansionsController(Services services, IUserController& users, const IConfigsController& configs);

    using BaseAutoLoader::DownloadRequiredPacks;

    void Init(bool isEditor) override;
    std::vector<ResourceGroup> GetPackToUpdate() const override;
    Task<> AfterPacksPreloaded() override;
    float LoadToMemoryProgress() const override;

private:
    void DownloadRequiredPacks() override {}
    void ExpansionLoaded(ResourceGroup group) override;
    ExpansionsData& SavedPacks();

    IUserController& _users;
    const IConfigsController& _configs;
    std::shared_ptr<LocalResources> _localResources;
};

} // namespace Ember

/*
 * Declares the controller of the pack table and the state that its queries, downloads and cache
 * clearing share. Initialize fills the pack tables, while loaders are added separately and started
 * by LoadAllExpansionLoaders. Statuses are shared pointers because running downloads and
 * aggregates hold them too.
 */
#pragma once

#include "Core/Server/ExpansionLoaders.h"
#include "Core/Server/IExpansionController.h"
#include "Core/Utils/Logger.h"

#include <map>
#include <set>

namespace Ember {

class IDevice;
class PackCache;
class Scheduler;
class VersionOrigin;
struct RemotePackStatus;

/// Sorts the catalog's resource groups into local and remote packs at start-up, and downloads and clears remote ones.
class ExpansionController final : public IExpansionController {
public:
    // The controller keeps these references, so what they name must outlive it. ReleaseGroup is
    // called without a check and must be set before packs are deleted.
    struct Services {
        PackCache& Packs;
        Ember::Scheduler& Scheduler;
        const IDevice& Device;
        const VersionOrigin& Version;
        const IServerController& Server;
        /// Lets go of a group's assets before its files are removed.
        std::function<void(ResourceGroup)> ReleaseGroup;
    };

    ExpansionController(Services services, const EngineLogger& logger);

    // Takes ownership but does not call Init; LoadAllExpansionLoaders does that for the loaders
    // added before it.
    void AddLoader(std::unique_ptr<IExpansionsLoader> loader) { _loaders.push_back(std::move(loader)); }
    /// The first loader of that class, or null.
    template <class Loader>
    Loader* GetExpansionLoader() const {
        // The controller still owns the loader it returns.
        for (const auto& loader : _loaders)
            if (auto* found = dynamic_cast<Loader*>(loader.get()))
                return found;
        return nullptr;
    }

    Task<> Initialize() override;
    std::shared_ptr<RemotePacksStatus> GetAllDownloadInProgress() override;
    std::shared_ptr<RemotePacksStatus> DownloadsPacks(const std::vector<ResourceGroup>& groups) override;
    bool IsPackDownloaded(ResourceGroup group) const override;
    bool IsPacksDownloaded(const std::vector<ResourceGroup>& groups) const override;
    bool IsPackLocal(ResourceGroup group) const override { return _localPacks.contains(group); }
    // True for local and remote packs alike, whether or not they are downloaded.
    bool IsPackExist(std::string_view name) const override { return _existingPacks.contains(name); }
    void LoadAllExpansionLoaders() override;
    float GetPacksSize() const override;
    float GetPacksSizeToLoad(const std::vector<ResourceGroup>& groups) const override;
    bool EnoughMemory(float required) const override;
    Task<> DeletePacksCache(std::vector<ResourceGroup> groups) override;

private:
    using Status = std::shared_ptr<RemotePackStatus>;

    void AddRemotePack(ResourceGroup group);
    /// Null for a group that is no remote pack.
    Status FindStatus(ResourceGroup group) const;
    std::shared_ptr<RemotePacksStatus> Aggregate(std::vector<Status> packs);
    Task<> DownloadPack(Status pack);
    // One attempt. False when offline, after an error, and when the cache was cleared meanwhile.
    Task<bool> TryDownload(Status pack);

    Services _services;
    TypedLogger<ExpansionController> _logger;
    // The transparent std::less<> lets IsPackExist look up a string_view without building a
    // string.
    std::set<std::string, std::less<>> _existingPacks;
    std::set<ResourceGroup> _localPacks;
    std::map<ResourceGroup, Status> _packsStatus;
    std::vector<std::unique_ptr<IExpansionsLoader>> _loaders;
    // Declared last and so destroyed first, while the members its coroutines use still exist.
    TaskScope _tasks;
};

} // namespace Ember

/*
 * Loads, shares and releases groups of assets. Initialisation makes one record per group in the
 * catalog; load requests add a hold to the record and either start the load at once or queue it. A
 * background loop serves the queue one group at a time and, between loads, starts and ends the
 * countdowns of groups that nobody holds. Holds, pending flags and countdowns live in the record,
 * and the queue and the requests must agree on them. Initialisation has to run before any request,
 * since a group without a record cannot be loaded.
 */
#include "Core/Resource/ResourceManager.h"

#include "Core/Server/IExpansionController.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Scene/TemplateRegistry.h"

#include <algorithm>

namespace Ember {
namespace {

// A release must name the same source and subtype as the load: Levels with "a" holds under
// "Levels_a", and releasing plain Levels leaves that hold in place.
std::string GetSourceKey(ResourceSource source, std::string_view subType) {
    return subType.empty() ? EnumName(source) : fmt::format("{}_{}", source, subType);
}

// A load that is still running has a valid handle and no error, so it is not started twice; a
// failed one may be tried again.
bool NeedsLoad(const LocalResource& record) {
    return !record.OperationHandle.IsValid() || !record.OperationHandle.Error().empty();
}

} // namespace

ResourceManager::ResourceManager(Scheduler& scheduler, AssetSystem& assets, const ISoftUpdateController& softUpdate,
                                 Lazy<IExpansionController> expansions, const EngineLogger& logger,
                                 GameObjectFactory& objects)
    : _scheduler(scheduler),
      _assets(assets),
      _softUpdateController(softUpdate),
      _expansionController(std::move(expansions)),
      _logger(logger),
      _gameObjectFactory(objects) {
    // The loop may start before InitAsync: with an empty queue and no records it merely waits for
    // frames.
    _tasks.Run(ServeGroups());
}

Task<> ResourceManager::InitAsync() {
    _logger.Log("resourceManagerInitTask");
    _sceneResources[Scene::Core] = std::make_unique<CoreSceneResources>(*this);
    _sceneResources[Scene::Meta] = std::make_unique<MetaSceneResources>(*this);

    for (const ResourceGroup group : EnumValues<ResourceGroup>()) {
        if (!_assets.Catalog().HasLabel(EnumName(group)))
            continue;
        for (const AssetLocation* location : _assets.Catalog().WithLabel(EnumName(group))) {
            // An address can have several locations; the one that a template lookup would pick
            // decides the group. If several groups carry that location, the last one visited wins.
            if (_assets.Locate(location->Address, typeid(NodeTemplate)) == location)
                _resourceGroups.insert_or_assign(location->Address, group);
        }
        _resources.emplace(group, std::make_shared<LocalResource>(group));
    }
    co_return;
}

LocalResources ResourceManager::LoadGroups(const std::vector<ResourceGroup>& groups, ResourceSource source,
                                           const LoadOptions& options) {
    // Every known group is held here, even one that is already loaded or that the next loop skips.
    // The hold also cancels a running release countdown.
    for (const ResourceGroup group : groups) {
        if (LocalResource* record = FindRecord(group))
            Hold(*record, GetSourceKey(source, options.SubType));
    }

    std::vector<std::shared_ptr<const LocalResource>> awaited;
    for (const ResourceGroup group : groups) {
        LocalResource* record = FindRecord(group);
        if (!IsPackDownloaded(group)) {
            _logger.Log("{} is not downloaded, please download it first", group);
            continue;
        }
        if (group == ResourceGroup::none || (record && record->IsLoaded()))
            continue;
        if (!record) {
            _logger.LogWarn("Group not exist {}", group);
            continue;
        }
        // Only a group that is not pending gets a new load or queue entry. A pending one is just
        // awaited and keeps its place, whatever order or queue option this request carries.
        if (!record->IsPending() && options.LoadWithoutLoadsQueue) {
            // A finished load can leave its entry in the queue until the loop resumes; removing it
            // keeps the loop from loading the group again.
            _resourcesToLoad.Remove(group);
            LoadResource(*record);
        } else if (!record->IsPending()) {
            record->WaitForLoad = true;
            _resourcesToLoad.Set(group, options.QueueOrder);
        }
        awaited.push_back(GetResourceGroup(group));
    }
    return WaitForResources(std::move(awaited));
}

LocalResources ResourceManager::GetAllCurrentLoadingGroups() {
    auto records = AllLocalResources();
    std::erase_if(records, [](const auto& record) { return !record->IsPending(); });
    return WaitForResources(std::move(records));
}

void ResourceManager::ReleaseGroup(ResourceGroup group, ResourceSource source, bool removeFromCache,
                                   std::string_view subType) {
    LocalResource* record = FindRecord(group);
    if (!record)
        return;
    const std::string key = GetSourceKey(source, subType);
    _logger.Log("Request for release {}, source: {}", group, key);
    // Holds are a set of keys, not a count, so one release undoes any number of loads under the
    // same key. The assets stay until the loop's countdown ends.
    record->ReferencesSource.erase(key);
    // Once one holder asks for the cache to be cleared, a later release without that wish does not
    // undo it.
    record->NeedClearCacheAfterRelease |= removeFromCache;
}

void ResourceManager::ReleaseGroupImmediate(ResourceGroup group) {
    const LocalResource* record = FindRecord(group);
    if (!record) {
        _logger.LogWarn("Group {} not exist", group);
    } else if (record->IsLoaded()) {
        // Holders are not consulted. A group still loading is left alone, because its callbacks
        // refer to the record. The handle is released before the replacement, which may destroy
        // the old record; the new one starts with no holds, countdown or assets.
        record->OperationHandle.Release();
        _logger.Log("Group {} has released", group);
        _resources[group] = std::make_shared<LocalResource>(group);
    }
}

ResourceGroup ResourceManager::GetResourceGroup(std::string_view templateName) const {
    if (const auto found = _resourceGroups.find(templateName); found != _resourceGroups.end())
        return found->second;
    const std::string problem = fmt::format("Not found resource group for {}", templateName);
    _logger.LogError("{}", problem);
    throw std::out_of_range(problem);
}

std::shared_ptr<const LocalResource> ResourceManager::GetResourceGroup(ResourceGroup group) const {
    const auto found = _resources.find(group);
    return found != _resources.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<const LocalResource>> ResourceManager::AllLocalResources() const {
    std::vector<std::shared_ptr<const LocalResource>> records;
    for (const auto& [group, record] : _resources)
        records.push_back(record);
    return records;
}

Task<> ResourceManager::TryLoad(Scene scene) {
    const auto found = _sceneResources.find(scene);
    return found != _sceneResources.end() ? found->second->Load() : Task<>();
}

void ResourceManager::TryRelease(Scene oldScene, Scene nextScene) {
    if (const auto found = _sceneResources.find(oldScene); found != _sceneResources.end())
        found->second->Release(nextScene);
}

LocalResource* ResourceManager::FindRecord(ResourceGroup group) const {
    const auto found = _resources.find(group);
    return found != _resources.end() ? found->second.get() : nullptr;
}

bool ResourceManager::IsPackDownloaded(ResourceGroup group) const {
    // Without an expansion controller every group counts as downloaded.
    return !_expansionController || _expansionController->IsPackDownloaded(group);
}

void ResourceManager::Hold(LocalResource& record, const std::string& key) {
    _logger.Log("Request for cache {}, source: {}", record.Group, key);
    record.ReferencesSource.insert(key);
    if (std::exchange(record.ReleaseCounterStart, std::nullopt))
        _logger.Log("{} stop release countdown timer source: {}", record.Group, key);
}

// Only a loaded record is ever replaced, so this one outlasts the callbacks of its load.
void ResourceManager::LoadResource(LocalResource& record) {
    record.OperationHandle =
        _assets.LoadAssets(EnumName(record.Group), [&record](const Asset& asset) { record.AfterLoaded(asset); });
    // Set before the completion callback is attached, so a callback that runs at once has the last
    // word. Raising this flag before clearing WaitForLoad keeps the record pending throughout.
    record.LoadInProgress = true;
    record.WaitForLoad = false;
    _logger.Log("Start caching group {}", record.Group);

    record.OperationHandle.OnCompleted([this, &record, start = _scheduler.Now(Clock::Real)](const AssetHandle& load) {
        record.LoadInProgress = false;
        if (load.Succeeded()) {
            _logger.Log("Complete caching pack {}, load time: {:.3f}", record.Group,
                        _scheduler.Now(Clock::Real) - start);
        } else {
            _logger.LogError("Pack: {} exception: {}", record.Group, load.Error());
            LogError(EnumName(record.Group), "Fail load");
        }
    });
}

void ResourceManager::ForceLoadGroup(ResourceGroup group) {
    if (!IsPackDownloaded(group)) {
        _logger.LogWarn("Group {} is not loaded via network", group);
        return;
    }
    _logger.LogWarn("Force load group {}, need to async load in another place", group);
    LocalResource* record = FindRecord(group);
    if (!record) {
        LogError(EnumName(group), "Not exist in dictionary");
        return;
    }
    // A queued group is pulled out and loaded now; one that is already loading is only waited for.
    if (NeedsLoad(*record)) {
        _resourcesToLoad.Remove(group);
        LoadResource(*record);
    }
    // The getter that forced the load has no source of its own, so the group is held as Constant;
    // otherwise the loop would soon count it down.
    record->ReferencesSource.insert(EnumName(ResourceSource::Constant));
    record->OperationHandle.WaitForCompletion();
}

bool ResourceManager::GroupLoadedCheck(ResourceGroup group) const {
    if (IsResourceGroupLoaded(group))
        return true;
    LogError(EnumName(group), FindRecord(group) ? "Not loaded" : "Not exist in dictionary");
    return false;
}

LocalResources ResourceManager::WaitForResources(std::vector<std::shared_ptr<const LocalResource>> records) {
    // Waits for the end of pending, not for success, so a failed load cannot block the caller. The
    // lambda needs its own copy of the list, as the next line moves the original away.
    Task<> wait = _scheduler.WaitUntil([records] { return std::ranges::none_of(records, &LocalResource::IsPending); });
    return {std::move(records), std::move(wait)};
}

// While a queued group loads, no countdown starts or ends.
Task<> ResourceManager::ServeGroups() {
    // The release pass sits in the loop's step, so the continue after an idle frame runs it too.
    for (;; ReleaseUnheldGroups()) {
        if (_resourcesToLoad.empty()) {
            co_await _scheduler.NextFrame();
            continue;
        }
        const auto byOrder = [](const auto& entry) { return entry.second; };
        // Orders 300, 100 and 300 pick the 100; among equals the first entry in the queue wins.
        // The entry stays queued while its group loads.
        const ResourceGroup group = std::ranges::min_element(_resourcesToLoad, {}, byOrder)->first;
        LocalResource& record = *FindRecord(group);
        LoadResource(record);
        co_await WaitFor(record.OperationHandle);
        // A request that follows a failure may already have queued the group again.
        if (!FindRecord(group)->WaitForLoad)
            _resourcesToLoad.Remove(group);
    }
}

void ResourceManager::ReleaseUnheldGroups() {
    const double now = _scheduler.Now(Clock::Real);
    std::vector<std::shared_ptr<const LocalResource>> expired;
    for (const auto& [group, record] : _resources) {
        // Expiry tests time alone, because Hold clears the start. With the interface's ten
        // seconds, a countdown begun at 100 s ends on the first pass after 110 s.
        if (record->ReleaseCounterStart) {
            if (*record->ReleaseCounterStart + RemoveTimeoutSec < now)
                expired.push_back(record);
        } else if (record->IsLoaded() && record->ReferencesSource.empty()) {
            _logger.Log("{} start release countdown timer", group);
            _resourcesToLoad.Remove(group);
            record->WaitForLoad = false;
            record->ReleaseCounterStart = now;
        }
    }
    // Releasing replaces records in the map, so it waits until the walk is over. The shared
    // pointers in the list keep each old record alive for the flag read after its release.
    for (const auto& record : expired) {
        ReleaseGroupImmediate(record->Group);
        if (record->NeedClearCacheAfterRelease && _expansionController)
            _tasks.Run(_expansionController->DeletePacksCache({record->Group}));
    }
}

void ResourceManager::LogError(std::string_view resource, std::string_view message) const {
    _logger.LogError("Resource name: {}, message: {}", resource, message);
}

} // namespace Ember

/*
 * Keeps a status for each remote resource group of the asset catalog and tracks it from missing
 * through downloading to loaded. Initialize fills the table, so it has to run before the queries
 * and downloads. DownloadsPacks starts a DownloadPack coroutine for a missing pack, which repeats
 * TryDownload until it succeeds; the InProgress flags in the table make these coroutines take
 * turns. Callers follow them through an aggregate built on the same shared statuses.
 * DeletePacksCache works on that table too, and ends a running attempt by taking the Download off
 * its status.
 */
#include "Core/Server/ExpansionController.h"

#include "Core/Server/IServerController.h"
#include "Core/Server/RemotePacksStatus.h"
#include "Core/Utils/VersionOrigin.h"
#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/PackCache.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Platform/Device.h"

#include <algorithm>

namespace Ember {
namespace {

constexpr double TurnPollSeconds = 0.1;
constexpr double RetrySeconds = 1;

// Used just for a log line: a listed group that has remote bundles is still registered as a remote
// pack.
constexpr ResourceGroup GroupsRequiredToBeLocal[] = {
    ResourceGroup::core, ResourceGroup::configs, ResourceGroup::core_icons, ResourceGroup::gui, ResourceGroup::fonts};

/// Holds the aggregate, so that its events are raised whether or not the caller keeps it.
Task<> HoldUntilDone(std::shared_ptr<RemotePacksStatus> packs) {
    co_await packs->GetTask();
}

} // namespace

ExpansionController::ExpansionController(Services services, const EngineLogger& logger)
    : _services(std::move(services)), _logger(logger) {}

Task<> ExpansionController::Initialize() {
    _logger.Log("ExpansionController.Initialize");
    const AssetCatalog& catalog = _services.Packs.Catalog();
    for (const ResourceGroup group : EnumValues<ResourceGroup>()) {
        const std::string name = EnumName(group);
        // A group the catalog has no label for enters none of the tables, so it is neither
        // existing, local nor downloaded.
        if (!catalog.HasLabel(name))
            continue;
        _existingPacks.insert(name);
        if (catalog.BundlesOf(name).empty())
            _localPacks.insert(group);
        else
            AddRemotePack(group);
    }
    // Nothing here suspends; the co_return is what makes this function a coroutine.
    co_return;
}

void ExpansionController::AddRemotePack(ResourceGroup group) {
    const PackCache& packs = _services.Packs;
    const std::string name = EnumName(group);
    if (std::ranges::count(GroupsRequiredToBeLocal, group) != 0)
        for (const AssetBundle* bundle : packs.Catalog().BundlesOf(name))
            _logger.Log("Local resource group {} contains remote dependecies: {}", name, packs.AddressOf(*bundle));

    std::string missing;
    for (const AssetBundle* bundle : packs.MissingBundles(name))
        missing += "\n" + packs.AddressOf(*bundle);

    const auto status = std::make_shared<RemotePackStatus>();
    status->CurrentPack = group;
    // Judged by the cache, so a pack whose bundles are all there already at start-up needs no
    // download.
    status->IsPackLoaded = missing.empty();
    if (status->IsPackLoaded) {
        _logger.Log("Expansion {} is in cache", name);
    } else {
        _logger.Log("Expansions {} not loaded dependencies: {}", name, missing);
        status->TotalSize = ToMegabytes(packs.DownloadSize(name));
    }
    _packsStatus.emplace(group, status);
}

ExpansionController::Status ExpansionController::FindStatus(ResourceGroup group) const {
    const auto found = _packsStatus.find(group);
    return found == _packsStatus.end() ? nullptr : found->second;
}

bool ExpansionController::IsPackDownloaded(ResourceGroup group) const {
    const Status status = FindStatus(group);
    // A remote pack answers by its status and any other group by being local, so an unknown group
    // gives false.
    return status ? status->IsPackLoaded : IsPackLocal(group);
}

bool ExpansionController::IsPacksDownloaded(const std::vector<ResourceGroup>& groups) const {
    // An empty list counts as downloaded.
    return std::ranges::all_of(groups, [this](ResourceGroup group) { return IsPackDownloaded(group); });
}

void ExpansionController::LoadAllExpansionLoaders() {
    for (const auto& loader : _loaders)
        loader->Init(_services.Version.IsPlayTestVersion());
}

float ExpansionController::GetPacksSize() const {
    return ToMegabytes(_services.Packs.SizeOnDisk());
}

float ExpansionController::GetPacksSizeToLoad(const std::vector<ResourceGroup>& groups) const {
    float size = 0;
    for (const ResourceGroup group : groups)
        if (const Status status = FindStatus(group); status && !status->IsPackLoaded)
            size += status->TotalSize;
    return size;
}

bool ExpansionController::EnoughMemory(float required) const {
    // Strictly less: needing 50 MB with 50 MB free gives false.
    return required < static_cast<float>(_services.Device.FreeDiskMegabytes());
}

std::shared_ptr<RemotePacksStatus> ExpansionController::GetAllDownloadInProgress() {
    std::vector<Status> packs;
    // LoadStarted is set before a pack waits for its turn, so queued packs are included and not
    // just the one being transferred.
    for (const auto& [group, status] : _packsStatus)
        if (status->LoadStarted && !status->IsPackLoaded)
            packs.push_back(status);
    return Aggregate(std::move(packs));
}

std::shared_ptr<RemotePacksStatus> ExpansionController::DownloadsPacks(const std::vector<ResourceGroup>& groups) {
    std::vector<Status> packs;
    std::string started;
    for (const ResourceGroup group : groups) {
        const Status status = FindStatus(group);
        // The count drops a group that is named twice, which would otherwise enter the aggregate
        // twice.
        if (!status || status->IsPackLoaded || std::ranges::count(packs, status) != 0)
            continue;
        packs.push_back(status);
        // A pack whose task is still running joins the aggregate without a second task, as two
        // would write to the same status.
        if (status->DownloadTask.IsDone()) {
            status->DownloadTask = _tasks.Share(DownloadPack(status));
            started += EnumName(group) + " ";
        }
    }
    if (!packs.empty())
        _logger.Log("try to downloads packs {}", started);
    return Aggregate(std::move(packs));
}

std::shared_ptr<RemotePacksStatus> ExpansionController::Aggregate(std::vector<Status> packs) {
    auto aggregate = std::make_shared<RemotePacksStatus>(std::move(packs), _services.Scheduler);
    _tasks.Run(HoldUntilDone(aggregate));
    return aggregate;
}

Task<> ExpansionController::DownloadPack(Status pack) {
    const std::string name = EnumName(pack->CurrentPack);
    pack->LoadStarted = true;
    // A pack whose cache is cleared during its download also comes back as false here, and is then
    // downloaded again.
    while (!co_await TryDownload(pack)) {
        _logger.LogError("Resource name: {}, message: Fail load", name);
        while (!_services.Server.CheckInternet())
            co_await _services.Scheduler.Delay(RetrySeconds);
        co_await _services.Scheduler.NextFrame();
        if (const auto failed = std::exchange(pack->Download, nullptr); failed && failed->Error())
            _logger.LogError("{}", *failed->Error());
    }

    _logger.Log("Complete loading pack {}", name);
    // Set before the event and the callback, so that a handler asking IsPackDownloaded gets true.
    pack->IsPackLoaded = true;
    pack->Download.reset();
    pack->Loaded.Raise(pack->CurrentPack);
    if (LoadedCallback)
        LoadedCallback(pack->CurrentPack);
}

Task<bool> ExpansionController::TryDownload(Status pack) {
    Scheduler& scheduler = _services.Scheduler;
    const std::string name = EnumName(pack->CurrentPack);
    _logger.Log("DownloadPack {}", name);
    // No co_await lies between the end of this wait and setting InProgress below, so two waiting
    // coroutines cannot both take the turn.
    while (std::ranges::any_of(_packsStatus, [](const auto& other) { return other.second->InProgress; }))
        co_await scheduler.Delay(TurnPollSeconds);

    const bool isOnline = _services.Server.CheckInternet();
    _logger.Log("Start loading pack {} internetActive = {}", name, isOnline ? "True" : "False");
    if (!isOnline)
        co_return false;

    pack->InProgress = true;
    pack->Download = std::make_shared<PackDownload>(_services.Packs, name);
    // Clearing the pack's cache takes the download away.
    do {
        pack->Download->Advance();
        // Other code runs during this wait and may reset Download, hence the null checks in the
        // loop condition and after the loop.
        co_await scheduler.NextFrame();
    } while (pack->Download && !pack->Download->IsDone());

    const bool succeeded = pack->Download && !pack->Download->Error();
    if (pack->Download && !succeeded) {
        _logger.LogError("{}", *pack->Download->Error());
        // InProgress stays set during this pause, so the other packs wait as well.
        co_await scheduler.Delay(RetrySeconds);
    }
    pack->InProgress = false;
    co_return succeeded;
}

// Clearing one pack can change another: if A is cleared and B needs one of its bundles, the last
// loop marks B as not loaded. Its &= can only turn the flag off, so a pack that was missing is not
// marked as loaded there.
Task<> ExpansionController::DeletePacksCache(std::vector<ResourceGroup> groups) {
    // Drops local and unknown groups, so that FindStatus does not return null in the loop below.
    std::erase_if(groups, [this](ResourceGroup group) { return !FindStatus(group); });
    if (groups.empty())
        _logger.LogWarn("Empty expansions list");

    for (const ResourceGroup group : groups) {
        _services.ReleaseGroup(group);
        const Status status = FindStatus(group);
        // The exchange comes first so that it runs for each group and ends an attempt under way. A
        // pack that was neither downloading nor loaded is then skipped.
        if (!std::exchange(status->Download, nullptr) && !status->IsPackLoaded)
            continue;
        if (_services.Packs.Clear(EnumName(group)))
            _logger.Log("{} cache cleared", EnumName(group));
        else
            _logger.LogWarn("{} cache not cleared ", EnumName(group));
    }

    // Packs may share a bundle, so one that was not named may have lost its files too.
    for (const auto& [group, status] : _packsStatus)
        status->IsPackLoaded &= _services.Packs.MissingBundles(EnumName(group)).empty();
    co_return;
}

} // namespace Ember

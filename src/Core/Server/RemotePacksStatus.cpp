/*
 * Adds up the state of several pack downloads, so that a caller can watch them as one. Sizes and
 * flags are computed from the shared pack statuses on each call, with nothing cached. Separately,
 * a task started by the constructor waits for the downloads and then raises the completion event.
 */
#include "Core/Server/RemotePacksStatus.h"

#include "Engine/Assets/PackCache.h"
#include "Engine/Base/Names.h"
#include "Engine/Base/Scheduler.h"

#include <algorithm>

namespace Ember {

float RemotePackStatus::DownloadedSize() const {
    // The cap keeps the pack's share of the progress at 1 or below: 5 MB received against a
    // measured 4 MB counts as 4.
    if (IsPackLoaded)
        return TotalSize;
    return Download ? std::min(ToMegabytes(Download->DownloadedBytes()), TotalSize) : 0;
}

RemotePacksStatus::RemotePacksStatus(Statuses packs, Scheduler& scheduler) : _packs(std::move(packs)) {
    for (const auto& pack : _packs)
        _subscriptions += pack->Loaded.Subscribe([this](ResourceGroup group) { LoadCompleted.Raise(group); });
    // Without packs no wait is started, so `PacksLoadCompleted` is never raised; `IsPacksLoaded`
    // is true from the beginning.
    if (!_packs.empty())
        _task = _tasks.Share(WaitForPacks(&scheduler));
}

Task<> RemotePacksStatus::WaitForPacks(Scheduler* scheduler) {
    for (const auto& pack : _packs)
        co_await pack->DownloadTask;
    co_await scheduler->NextFrame();
    PacksLoadCompleted.Raise();
}

std::vector<ResourceGroup> RemotePacksStatus::Packs() const {
    std::vector<ResourceGroup> groups;
    for (const auto& pack : _packs)
        groups.push_back(pack->CurrentPack);
    return groups;
}

std::string RemotePacksStatus::PacksNames() const {
    std::string names;
    for (const auto& pack : _packs)
        names += EnumName(pack->CurrentPack) + " ";
    return names;
}

float RemotePacksStatus::TotalSize() const {
    float size = _packs.empty() ? 1 : 0;
    for (const auto& pack : _packs)
        size += pack->TotalSize;
    return size;
}

float RemotePacksStatus::DownloadedSize() const {
    float size = _packs.empty() ? 1 : 0;
    for (const auto& pack : _packs)
        size += pack->DownloadedSize();
    return size;
}

float RemotePacksStatus::Progress() const {
    const float total = TotalSize();
    // Packs of 10 and 30 MB, the first loaded and the second at 15 MB, give 25 / 40 = 0.625. The
    // test avoids dividing by zero when every pack has size 0.
    return total == 0 ? 1 : DownloadedSize() / total;
}

bool RemotePacksStatus::IsPacksLoaded() const {
    return std::ranges::all_of(_packs, [](const auto& pack) { return pack->IsPackLoaded; });
}

bool RemotePacksStatus::HasExceptions() const {
    return std::ranges::any_of(_packs, [](const auto& pack) { return pack->Download && pack->Download->Error(); });
}

} // namespace Ember

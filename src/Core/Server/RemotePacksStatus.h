#pragma once

#include "Core/Resource/ResourceGroup.h"
#include "Engine/Base/Event.h"
#include "Engine/Base/Task.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ember {

class PackDownload;
class Scheduler;

constexpr float ToMegabytes(std::int64_t bytes) {
    return static_cast<float>(bytes) / (1 << 20);
}

/// One pack that does not ship with the game. Sizes in MB.
struct RemotePackStatus {
    ResourceGroup CurrentPack = ResourceGroup::none;
    float TotalSize = 1;       // as measured at start-up; 1 for a pack that was found in the cache
    bool IsPackLoaded = false; // only a download that succeeded makes it so
    bool LoadStarted = false;
    bool InProgress = false;
    std::shared_ptr<PackDownload> Download; // the attempt under way, or the one that has just failed
    Task<> DownloadTask;
    Event<ResourceGroup> Loaded;

    float DownloadedSize() const;
};

/// The state of several packs taken together. Sizes in MB; over no pack at all they are 1, which reads as complete.
class RemotePacksStatus {
public:
    using Statuses = std::vector<std::shared_ptr<RemotePackStatus>>;

    RemotePacksStatus(Statuses packs, Scheduler& scheduler);

    Event<ResourceGroup> LoadCompleted;
    /// Raised a frame after the last download.
    Event<> PacksLoadCompleted;

    /// Ends when every download is over, for as long as this object is held.
    Task<> GetTask() const { return _task; }
    std::vector<ResourceGroup> Packs() const;
    /// Each name is followed by a blank.
    std::string PacksNames() const;
    float TotalSize() const;
    float DownloadedSize() const;
    float Progress() const;
    bool IsPacksLoaded() const;
    bool HasExceptions() const;

private:
    Task<> WaitForPacks(Scheduler* scheduler);

    Statuses _packs;
    Subscriptions _subscriptions;
    Task<> _task;
    TaskScope _tasks;
};

} // namespace Ember

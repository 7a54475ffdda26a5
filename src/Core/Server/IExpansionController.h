#pragma once

#include "Core/Resource/ResourceGroup.h"
#include "Engine/Base/Task.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace Ember {

class RemotePacksStatus;

/// The table of content packs: resource groups that either ship with the game or have to be downloaded. Sizes in MB.
class IExpansionController {
public:
    virtual ~IExpansionController() = default;

    /// Called after every completed download.
    std::function<void(ResourceGroup)> LoadedCallback;

    virtual Task<> Initialize() = 0;
    virtual std::shared_ptr<RemotePacksStatus> GetAllDownloadInProgress() = 0;
    /// Starts or joins the downloads of those that are missing. They run one at a time and never give up.
    virtual std::shared_ptr<RemotePacksStatus> DownloadsPacks(const std::vector<ResourceGroup>& groups) = 0;
    virtual bool IsPackDownloaded(ResourceGroup group) const = 0;
    virtual bool IsPacksDownloaded(const std::vector<ResourceGroup>& groups) const = 0;
    virtual bool IsPackLocal(ResourceGroup group) const = 0;
    virtual bool IsPackExist(std::string_view name) const = 0;
    virtual void LoadAllExpansionLoaders() = 0;
    /// What the downloaded packs take on the disk.
    virtual float GetPacksSize() const = 0;
    virtual float GetPacksSizeToLoad(const std::vector<ResourceGroup>& groups) const = 0;
    virtual bool EnoughMemory(float required) const = 0;
    virtual Task<> DeletePacksCache(std::vector<ResourceGroup> groups) = 0;
};

} // namespace Ember

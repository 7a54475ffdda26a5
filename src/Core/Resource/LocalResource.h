#pragma once

#include "Core/Resource/ResourceGroup.h"
#include "Engine/Assets/AssetHandle.h"
#include "Engine/Base/Task.h"

#include <map>
#include <optional>
#include <set>

namespace Ember {

struct NodeTemplate;
struct Sprite;

/// One resource group: its load, who holds it, and its assets by name.
class LocalResource {
public:
    explicit LocalResource(ResourceGroup group) : Group(group) {}

    bool IsLoaded() const { return OperationHandle.Succeeded(); }
    bool IsPending() const { return LoadInProgress || WaitForLoad; }

    /// Files an asset of the group's load.
    void AfterLoaded(const Asset& asset);

    bool ObjectExist(std::string_view name) const;
    /// Null, after an error in the log, when the group has no template of that name.
    std::shared_ptr<const NodeTemplate> GetPrefabByName(std::string_view name) const;
    /// Empty when the group has nothing of that name and type.
    Asset GetAssetByName(std::string_view name, std::type_index type) const;
    template <class T>
    std::shared_ptr<const T> GetAssetByName(std::string_view name) const {
        return GetAssetByName(name, typeid(T)).template As<T>();
    }
    std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
    /// Like `GetSprite`, with a placeholder for a missing name. Throws when the group lacks that too.
    std::shared_ptr<const Sprite> GetSpriteFromAtlas(std::string_view name) const;
    /// Everything but the sprites, in load order.
    const std::vector<Asset>& GetAllAssets() const { return _objects; }

    const ResourceGroup Group;
    AssetHandle OperationHandle;
    /// The reference keys that hold the group.
    std::set<std::string> ReferencesSource;
    /// The real time at which the release countdown began, while one runs.
    std::optional<double> ReleaseCounterStart;
    bool NeedClearCacheAfterRelease = false;
    bool LoadInProgress = false;
    bool WaitForLoad = false;

private:
    // A model and the template built on it may share a name, so objects are told apart by name and type.
    std::vector<Asset> _objects;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> _sprites;
};

/// The answer to a load request: the groups that it still had to load.
struct LocalResources {
    std::vector<std::shared_ptr<const LocalResource>> ResourcesList;
    /// Ends when every load has, failed ones included.
    Task<> LoadingTask;

    /// The share of the groups that are loaded; 1 for none.
    float Progress() const;
    bool IsLoaded() const;
};

} // namespace Ember

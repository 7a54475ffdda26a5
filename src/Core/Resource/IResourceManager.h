#pragma once

#include "Core/Flow/Scene.h"
#include "Core/Resource/CachedResource.h"
#include "Core/Resource/LocalResource.h"
#include "Engine/Data/Json.h"
#include "Engine/Scene/Node.h"

namespace Ember {

/// How a group is requested.
struct LoadOptions {
    static constexpr int DefaultOrder = 300;

    /// Tells two holders with the same source apart.
    std::string SubType;
    /// Load beside whatever else is loading, instead of in turn.
    bool LoadWithoutLoadsQueue = false;
    /// The lowest leaves the queue first.
    int QueueOrder = DefaultOrder;
};

/// The game's assets: groups that stay loaded while someone holds them, single assets, and data files, of which a
/// soft update's come first. A getter loads its group at once when it has to, and logs what it cannot find.
class IResourceManager {
public:
    /// Takes in the text of a file, or throws when it cannot. A soft-update file that it refuses is passed over.
    using TextReader = std::function<void(std::string_view text)>;

    virtual ~IResourceManager() = default;

    virtual Task<> InitAsync() = 0;

    // Groups

    virtual LocalResources LoadGroups(const std::vector<ResourceGroup>& groups, ResourceSource source,
                                      const LoadOptions& options = {}) = 0;
    /// A single group always queues at the default order.
    LocalResources LoadGroup(ResourceGroup group, ResourceSource source, LoadOptions options = {});
    virtual LocalResources GetAllCurrentLoadingGroups() = 0;
    /// Drops one hold. A group that nobody holds is released 10 s later.
    virtual void ReleaseGroup(ResourceGroup group, ResourceSource source, bool removeFromCache = false,
                              std::string_view subType = {}) = 0;
    void ReleaseGroups(const std::vector<ResourceGroup>& groups, ResourceSource source, bool removeFromCache = false,
                       std::string_view subType = {});
    virtual void ReleaseGroupImmediate(ResourceGroup group) = 0;
    bool IsResourceGroupLoaded(ResourceGroup group) const;
    bool IsResourceGroupLoaded(const std::vector<ResourceGroup>& groups) const;
    /// The group that holds a template. Throws when none does.
    virtual ResourceGroup GetResourceGroup(std::string_view templateName) const = 0;
    /// Null for a group that the catalog does not know.
    virtual std::shared_ptr<const LocalResource> GetResourceGroup(ResourceGroup group) const = 0;

    /// Holds the groups that a scene needs.
    virtual Task<> TryLoad(Scene scene) = 0;
    virtual void TryRelease(Scene oldScene, Scene nextScene) = 0;

    // Assets of a group

    virtual Asset GetAssetByName(std::string_view name, ResourceGroup group, std::type_index type) = 0;
    template <class T>
    std::shared_ptr<const T> GetAssetByName(std::string_view name, ResourceGroup group) {
        return GetAssetByName(name, group, typeid(T)).template As<T>();
    }
    virtual std::shared_ptr<const Sprite> GetSpriteByName(std::string_view name, ResourceGroup group) = 0;
    /// Gives a placeholder for a name that the group lacks.
    virtual std::shared_ptr<const Sprite> GetSpriteByNameInAtlas(std::string_view name, ResourceGroup group) = 0;
    virtual std::shared_ptr<const NodeTemplate> GetPrefabByName(std::string_view name, ResourceGroup group) = 0;
    /// Throws when there is no such template.
    virtual Node& InstantiateGameObject(std::string_view name, ResourceGroup group, Node* parent) = 0;
    /// Null when there is no such template, or its instance has no T.
    template <class T>
    T* InstantiatePrefabByName(std::string_view name, ResourceGroup group, Node* parent) {
        Node* instance = TryInstantiate(name, group, parent);
        T* component = instance ? instance->Find<T>() : nullptr;
        if (!component)
            WarnOfMissingComponent(name, typeid(T));
        return component;
    }

    // Single assets, by address

    template <class T>
    CachedResource<T> LoadCachedResource(const std::string& address) {
        return {LoadCachedResource(address, typeid(T))};
    }
    virtual ICachedResource LoadCachedResource(const std::string& address, std::type_index type) = 0;
    virtual void ReleaseCachedResource(const ICachedResource& resource) = 0;
    template <class Collection>
    void ReleaseCachedResources(Collection& resources) {
        for (const ICachedResource& resource : resources)
            ReleaseCachedResource(resource);
        resources.clear();
    }

    /// The caller owns the handle. A failed load fails the task.
    virtual Task<AssetHandle> LoadAssetWithHandle(std::string address, std::type_index type) = 0;
    Task<AssetHandle> LoadPrefabWithHandle(std::string address);
    Task<AssetHandle> LoadSpriteWithHandle(std::string address);
    Task<std::shared_ptr<const NodeTemplate>> LoadPrefab(std::string address);
    static void ReleaseHandle(const AssetHandle& handle) { handle.Release(); }

    // Data files

    /// Gives the file of exactly that name to `read`; false when there is none.
    virtual bool GetModelByAssetName(const std::string& name, ResourceGroup group, const TextReader& read) = 0;
    template <class T>
    std::optional<T> GetModelByAssetName(const std::string& name, ResourceGroup group) {
        std::optional<T> model;
        GetModelByAssetName(name, group, [&](std::string_view text) { model = FromJson<T>(text, name); });
        return model;
    }
    /// A file of `configs`, under its name or a shortened one. `check` is tried on a soft-update file.
    virtual std::optional<std::string> GetDataFile(const std::string& name, const TextReader& check = {}) = 0;
    /// The text of a level. `check` is tried on a soft-update file.
    virtual Task<std::optional<std::string>> GetConfigAsync(std::string name, TextReader check = {}) = 0;

private:
    virtual Node* TryInstantiate(std::string_view name, ResourceGroup group, Node* parent) = 0;
    virtual void WarnOfMissingComponent(std::string_view name, const std::type_info& component) const = 0;
};

} // namespace Ember

/*
 * Serves assets, prefabs and data files out of resource groups, which scenes hold through
 * LoadGroups and give back through ReleaseGroup. The getters check that a group is loaded, force
 * the load if it is not, and then read its record. Assets loaded by address bypass the groups and
 * live by their own handles. Data files are looked for in the soft update before the built-in
 * configs group. Level texts are loaded by address too, and the latest handle is kept in a member.
 */
#pragma once

#include "Core/Resource/IResourceManager.h"
#include "Core/Resource/SceneResources.h"
#include "Core/Utils/Logger.h"
#include "Engine/Base/Lazy.h"
#include "Engine/Base/SlotMap.h"

namespace Ember {

class AssetSystem;
class GameObjectFactory;
class IExpansionController;
class ISoftUpdateController;
class Scheduler;

/// Keeps the resource groups, and reads assets and data files out of them. Queued groups load one at a time.
class ResourceManager final : public IResourceManager {
public:
    /// Real time for which a group outlives its last holder, so that a quick return to a scene loads nothing.
    static constexpr double RemoveTimeoutSec = 10.0;

    /// Without a content-pack service every group counts as downloaded.
    ResourceManager(Scheduler& scheduler, AssetSystem& assets, const ISoftUpdateController& softUpdate,
                    Lazy<IExpansionController> expansions, const EngineLogger& logger, GameObjectFactory& objects);

    using IResourceManager::GetAssetByName;
    using IResourceManager::GetModelByAssetName;
    using IResourceManager::LoadCachedResource;

    Task<> InitAsync() override;

    LocalResources LoadGroups(const std::vector<ResourceGroup>& groups, ResourceSource source,
                              const LoadOptions& options = {}) override;
    LocalResources GetAllCurrentLoadingGroups() override;
    // The source and subType have to repeat those given to the load, because together they
    // identify the hold; ReleasePacks passes the same pair as LoadPacks.
    void ReleaseGroup(ResourceGroup group, ResourceSource source, bool removeFromCache = false,
                      std::string_view subType = {}) override;
    void ReleaseGroupImmediate(ResourceGroup group) override;
    ResourceGroup GetResourceGroup(std::string_view templateName) const override;
    std::shared_ptr<const LocalResource> GetResourceGroup(ResourceGroup group) const override;
    std::vector<std::shared_ptr<const LocalResource>> AllLocalResources() const;
    Task<> TryLoad(Scene scene) override;
    void TryRelease(Scene oldScene, Scene nextScene) override;

    Asset GetAssetByName(std::string_view name, ResourceGroup group, std::type_index type) override;
    std::shared_ptr<const Sprite> GetSpriteByName(std::string_view name, ResourceGroup group) override;
    std::shared_ptr<const Sprite> GetSpriteByNameInAtlas(std::string_view name, ResourceGroup group) override;
    std::shared_ptr<const NodeTemplate> GetPrefabByName(std::string_view name, ResourceGroup group) override;
    Node& InstantiateGameObject(std::string_view name, ResourceGroup group, Node* parent) override;

    ICachedResource LoadCachedResource(const std::string& address, std::type_index type) override;
    void ReleaseCachedResource(const ICachedResource& resource) override;
    Task<AssetHandle> LoadAssetWithHandle(std::string address, std::type_index type) override;

    // The reader may run twice: if it throws on the soft update text, it is given the built-in
    // text next, so it must be able to start over after a partial read.
    bool GetModelByAssetName(const std::string& name, ResourceGroup group, const TextReader& read) override;
    std::optional<std::string> GetDataFile(const std::string& name, const TextReader& check = {}) override;
    // Takes its arguments by value, because the coroutine can suspend and outlive strings that the
    // caller passed in.
    Task<std::optional<std::string>> GetConfigAsync(std::string name, TextReader check = {}) override;

private:
    // Describes the latest level load. The name tells GetConfigAsync that this level is already on
    // its way; the handle stays after the name is cleared, and so holds the text until the next
    // level replaces it.
    struct LevelLoad {
        std::string Name; // empty once the load has ended
        AssetHandle Text;
    };

    // ResourceManager.cpp
    LocalResource* FindRecord(ResourceGroup group) const;
    bool IsPackDownloaded(ResourceGroup group) const;
    void Hold(LocalResource& record, const std::string& key);
    void LoadResource(LocalResource& record);
    // Has to leave the group readable on return, since LoadedGroup and GetDataFile read from it
    // right after the call.
    void ForceLoadGroup(ResourceGroup group);
    bool GroupLoadedCheck(ResourceGroup group) const;
    LocalResources WaitForResources(std::vector<std::shared_ptr<const LocalResource>> records);
    Task<> ServeGroups();
    void ReleaseUnheldGroups();
    void LogError(std::string_view resource, std::string_view message) const;

    // ResourceManagerAssets.cpp
    const LocalResource& LoadedGroup(ResourceGroup group, std::string_view kind, std::string_view name);
    Node* TryInstantiate(std::string_view name, ResourceGroup group, Node* parent) override;
    void WarnOfMissingComponent(std::string_view name, const std::type_info& component) const override;
    Task<> WaitFor(AssetHandle handle);
    std::optional<std::string> SoftUpdateText(const std::string& name, const TextReader& check) const;
    std::optional<std::string> BuiltInConfigText(const std::string& name) const;
    Task<std::optional<std::string>> LoadLevelText(std::string name);

    // Kept as a reference, like the asset system, the soft update controller and the object
    // factory, so all four must outlive the manager.
    Scheduler& _scheduler;
    AssetSystem& _assets;
    const ISoftUpdateController& _softUpdateController;
    Lazy<IExpansionController> _expansionController;
    TypedLogger<ResourceManager> _logger;
    GameObjectFactory& _gameObjectFactory;

    std::map<ResourceGroup, std::shared_ptr<LocalResource>> _resources;
    std::map<std::string, ResourceGroup, std::less<>> _resourceGroups; // by template name
    SlotMap<ResourceGroup, int> _resourcesToLoad;                      // the queue, with each group's order
    std::map<Scene, std::unique_ptr<ISceneResources>> _sceneResources;
    LevelLoad _loadLevelOperation;
    /// What the getters read for a group that the catalog does not know.
    const LocalResource _noResources{ResourceGroup::none};
    // Declared last and therefore destroyed first, while the level load and the services that its
    // tasks use still exist.
    TaskScope _tasks;
};

} // namespace Ember

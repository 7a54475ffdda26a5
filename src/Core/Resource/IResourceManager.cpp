/*
 * Supplies the interface's convenience calls by forwarding to its virtual ones, so an
 * implementation has to provide just the general forms.
 */
#include "Core/Resource/IResourceManager.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/TemplateRegistry.h"

#include <algorithm>

namespace Ember {

LocalResources IResourceManager::LoadGroup(ResourceGroup group, ResourceSource source, LoadOptions options) {
    // Overwrites the order in the local copy: a caller's QueueOrder of 5 goes on as 300, while
    // SubType and LoadWithoutLoadsQueue pass through.
    options.QueueOrder = LoadOptions::DefaultOrder;
    return LoadGroups({group}, source, options);
}

void IResourceManager::ReleaseGroups(const std::vector<ResourceGroup>& groups, ResourceSource source,
                                     bool removeFromCache, std::string_view subType) {
    for (const ResourceGroup group : groups)
        ReleaseGroup(group, source, removeFromCache, subType);
}

bool IResourceManager::IsResourceGroupLoaded(ResourceGroup group) const {
    const auto record = GetResourceGroup(group);
    return record && record->IsLoaded();
}

bool IResourceManager::IsResourceGroupLoaded(const std::vector<ResourceGroup>& groups) const {
    // An empty list counts as loaded.
    return std::ranges::all_of(groups, [this](ResourceGroup group) { return IsResourceGroupLoaded(group); });
}

Task<AssetHandle> IResourceManager::LoadPrefabWithHandle(std::string address) {
    return LoadAssetWithHandle(std::move(address), typeid(NodeTemplate));
}

Task<AssetHandle> IResourceManager::LoadSpriteWithHandle(std::string address) {
    return LoadAssetWithHandle(std::move(address), typeid(Sprite));
}

// The address is taken by value because the coroutine may suspend and outlive the caller's string.
// A failed load surfaces at the co_await, before the result is read.
Task<std::shared_ptr<const NodeTemplate>> IResourceManager::LoadPrefab(std::string address) {
    const AssetHandle handle = co_await LoadPrefabWithHandle(std::move(address));
    co_return handle.Result<NodeTemplate>();
}

} // namespace Ember

/*
 * Loads and releases the groups that a scene needs, by passing them to the resource manager under
 * a source that marks the holder. The battle set uses a fixed list, while the other sets get their
 * groups and source from the derived class. Packs come from a checker and also carry a sub-type.
 */
#include "Core/Resource/SceneResources.h"

#include "Core/Resource/IResourceManager.h"

#include <algorithm>

namespace Ember {

constexpr ResourceGroup BattleGroups[] = {ResourceGroup::core_icons, ResourceGroup::fields};

Task<> CoreSceneResources::Load() {
    // Waits for each group before requesting the next, unlike the meta sets, which request all
    // their groups in one call.
    for (const ResourceGroup group : BattleGroups)
        co_await _resourceManager.LoadGroup(group, ResourceSource::TDScene).LoadingTask;
}

void CoreSceneResources::Release(Scene nextScene) {
    if (nextScene == Scene::Core)
        return;
    for (const ResourceGroup group : BattleGroups)
        _resourceManager.ReleaseGroup(group, ResourceSource::TDScene);
}

Task<> BaseMetaSceneResources::Load() {
    return _resourceManager.LoadGroups(GetResourceGroups(), CurrentResourceSource()).LoadingTask;
}

void BaseMetaSceneResources::Release(Scene) {
    const auto kept = GetMatch3RequestedGroups();
    auto groups = GetResourceGroups();
    // With groups fields and core_icons and a kept list of core_icons, only fields is released; a
    // kept group outside the set has no effect.
    std::erase_if(groups, [&kept](ResourceGroup group) { return std::ranges::find(kept, group) != kept.end(); });
    _resourceManager.ReleaseGroups(groups, CurrentResourceSource());
}

Task<> BaseMetaSceneResources::LoadPacks(const ISceneResourcesChecker& checker, Scene previousScene,
                                         ResourceSource source) {
    std::vector<Task<>> loads;
    for (const ResourceGroupSource& pack : checker.GetPacksForNextScene(previousScene).second)
        loads.push_back(_resourceManager.LoadGroup(pack.ResourceGroup, source, {.SubType = pack.Source}).LoadingTask);
    return WhenAll(std::move(loads));
}

void BaseMetaSceneResources::ReleasePacks(const ISceneResourcesChecker& checker, Scene nextScene,
                                          ResourceSource source) {
    for (const ResourceGroupSource& pack : checker.GetUnusedPacks(nextScene).second)
        _resourceManager.ReleaseGroup(pack.ResourceGroup, source, false, pack.Source);
}

} // namespace Ember

/*
 * Files the assets of one group as they arrive and answers lookups by name. Sprites go into their
 * own map, everything else into a list searched by name and type, and the getters read from one or
 * both. The summary at the end reports on several such groups together.
 */
#include "Core/Resource/LocalResource.h"

#include "Engine/Base/Log.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/TemplateRegistry.h"

#include <algorithm>

namespace Ember {

void LocalResource::AfterLoaded(const Asset& asset) {
    if (!asset)
        return;
    if (auto sprite = asset.As<Sprite>()) {
        // Sprites are keyed by name alone, so a later one replaces an earlier one of the same
        // name.
        _sprites.insert_or_assign(asset.Name(), std::move(sprite));
        return;
    }
    // Drops an older entry with the same name and type, so a lookup never meets two candidates;
    // the replacement moves to the end of the list.
    std::erase_if(_objects, [&](const Asset& old) { return old.Name() == asset.Name() && old.Type() == asset.Type(); });
    _objects.push_back(asset);
}

bool LocalResource::ObjectExist(std::string_view name) const {
    return _sprites.contains(name) || std::ranges::find(_objects, name, &Asset::Name) != _objects.end();
}

std::shared_ptr<const NodeTemplate> LocalResource::GetPrefabByName(std::string_view name) const {
    auto prefab = GetAssetByName<NodeTemplate>(name);
    // Separates a name that exists as another kind of asset, sprites included, from one that is
    // absent.
    if (!prefab && ObjectExist(name))
        Log::Error("{} is not GameObject", name);
    else if (!prefab)
        Log::Error("No prefab found, group: {}, name: {}", Group, name);
    return prefab;
}

Asset LocalResource::GetAssetByName(std::string_view name, std::type_index type) const {
    // The type must match exactly, and sprites are never in this list, so asking for one here
    // gives an empty asset.
    const auto found = std::ranges::find_if(
        _objects, [&](const Asset& asset) { return asset.Name() == name && asset.Type() == type; });
    return found != _objects.end() ? *found : Asset();
}

std::shared_ptr<const Sprite> LocalResource::GetSprite(std::string_view name) const {
    const auto found = _sprites.find(name);
    return found != _sprites.end() ? found->second : nullptr;
}

std::shared_ptr<const Sprite> LocalResource::GetSpriteFromAtlas(std::string_view name) const {
    constexpr std::string_view Placeholder = "placeholder";
    for (const std::string_view candidate : {name, Placeholder}) {
        if (auto sprite = GetSprite(candidate))
            return sprite;
    }
    const std::string problem = fmt::format("sprite {} not found", name);
    Log::Error("{}", problem);
    throw std::out_of_range(problem);
}

float LocalResources::Progress() const {
    // Avoids 0/0. Otherwise one loaded group of four gives 0.25; a failed group does not count, so
    // the value can stay below 1 after loading has ended.
    if (ResourcesList.empty())
        return 1.0f;
    const auto loaded = std::ranges::count_if(ResourcesList, &LocalResource::IsLoaded);
    return static_cast<float>(loaded) / static_cast<float>(ResourcesList.size());
}

bool LocalResources::IsLoaded() const {
    return std::ranges::all_of(ResourcesList, &LocalResource::IsLoaded);
}

} // namespace Ember

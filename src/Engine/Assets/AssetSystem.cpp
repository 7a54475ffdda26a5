/*
 * Turns catalog entries into shared objects. The C++ type asked for gives a catalog type name,
 * which together with the address picks a location. `Load` then gives the object registered in
 * code, the one that somebody still holds, or a new one from the type's loader. The methods that
 * return a handle only queue this work, and it runs in `Update` or when someone waits on the
 * handle. The queued work captures `this`, so the system must stay in place until it has run.
 */
#include "Engine/Assets/AssetSystem.h"

#include "Engine/Data/Files.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

namespace Ember {

AssetSystem::AssetSystem(AssetCatalog catalog, std::filesystem::path contentFolder, std::filesystem::path cacheFolder)
    : _catalog(std::move(catalog)), _contentFolder(std::move(contentFolder)), _cacheFolder(std::move(cacheFolder)) {
    AddLoader<TextAsset>("text", [](const std::filesystem::path& file, const AssetLocation&) {
        return std::make_shared<TextAsset>(TextAsset{ReadFile(file)});
    });
}

// One map leads from the C++ type to the catalog's name for it, the other from that name to the
// loader.
void AssetSystem::AddLoader(std::string name, std::type_index type, Loader<void> loader) {
    _typeNames.insert_or_assign(type, name);
    _loaders.insert_or_assign(std::move(name), TypeLoader{type, std::move(loader)});
}

void AssetSystem::AddObject(const Asset& asset, const std::string& label) {
    // A type without a loader is listed under its `type_info` name. Add a type's loader before its
    // objects: `AddLoader` changes the name that lookups use, while objects already listed keep
    // the old one.
    const std::string& type = _typeNames.try_emplace(asset.Type(), asset.Type().name()).first->second;
    AssetLocation location{.Address = asset.Name(), .Type = type};
    if (!label.empty())
        location.Labels.push_back(label);
    _catalog.Add(std::move(location));
    // Objects are keyed by the address of the stored location, which exists only once `Add` has
    // succeeded.
    _objects.emplace(_catalog.Find(asset.Name(), type), asset);
}

std::filesystem::path AssetSystem::BundleFolder(const AssetBundle& bundle) const {
    // With the checksum in the name, an older edition of the bundle never passes for this one.
    return _cacheFolder / fmt::format("{}_{:08x}", bundle.Name, bundle.Crc);
}

const AssetLocation* AssetSystem::Locate(std::string_view address, std::type_index type) const {
    const auto name = _typeNames.find(type);
    return name == _typeNames.end() ? nullptr : _catalog.Find(address, name->second);
}

const AssetLocation& AssetSystem::Require(std::string_view address, std::type_index type) const {
    const AssetLocation* location = Locate(address, type);
    if (!location)
        throw std::out_of_range(fmt::format("The catalog has no asset \"{}\" of the asked type", address));
    return *location;
}

Asset AssetSystem::Load(const AssetLocation& location) {
    // Comes before the search for a loader, because an object made in code may have neither a
    // loader nor a file.
    if (const auto made = _objects.find(&location); made != _objects.end())
        return made->second;

    const auto loader = _loaders.find(location.Type);
    if (loader == _loaders.end())
        throw std::runtime_error(fmt::format("Nothing loads {}, an asset of type {}", location.Path, location.Type));

    // The cache holds weak pointers, so it keeps no asset alive. After the last holder lets go,
    // `lock` gives null and the file is loaded anew. A load that throws leaves an empty entry,
    // which reads the same way.
    auto object = _loaded[&location].lock();
    if (!object) {
        const auto folder = location.Bundle.empty() ? _contentFolder : BundleFolder(_catalog.Bundle(location.Bundle));
        const auto file = folder / location.Path;
        // Most loaders put off their reading until the first draw, which is too late to fail a group.
        if (!std::filesystem::is_regular_file(file))
            throw std::runtime_error("The file " + file.string() + " is missing");
        object = loader->second.Load(file, location);
        _loaded[&location] = object;
    }
    return {location.Address, loader->second.Type, std::move(object)};
}

AssetHandle AssetSystem::LoadAsset(std::string address, std::type_index type) {
    // The queue keeps a copy of the handle, so the load runs even if the caller drops theirs.
    // After `Update` that copy is gone, and only the caller's handles hold the assets.
    return _pending.emplace_back([this, address = std::move(address), type](std::vector<Asset>& assets) {
        assets.push_back(Load(Require(address, type)));
    });
}

AssetHandle AssetSystem::LoadAssets(std::string label, std::function<void(const Asset&)> onLoaded) {
    return _pending.emplace_back(
        [this, label = std::move(label), onLoaded = std::move(onLoaded)](std::vector<Asset>& assets) {
            // `WithLabel` gives an empty list for an unknown label too. This check makes that a
            // failure, while a known label without assets succeeds with nothing.
            if (!_catalog.HasLabel(label))
                throw std::out_of_range("The catalog has no label " + label);
            // The callback runs as each asset arrives, so it may have seen some of a group that
            // fails later.
            for (const AssetLocation* location : _catalog.WithLabel(label))
                onLoaded(assets.emplace_back(Load(*location)));
        });
}

void AssetSystem::Update() {
    // The list is taken out first, because a callback may start another load. That one goes into
    // the new list and waits for the next `Update`.
    for (const AssetHandle& handle : std::exchange(_pending, {}))
        handle.WaitForCompletion();
}

} // namespace Ember

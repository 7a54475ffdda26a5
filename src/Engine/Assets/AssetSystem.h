#pragma once

#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Assets/AssetHandle.h"

#include <unordered_map>

namespace Ember {

/// Loads what the catalog lists. Everyone who holds an asset shares one object, which goes with its last holder.
/// A load with a handle ends in the next `Update`, whatever the machine's speed, so a stepped game is repeatable.
class AssetSystem {
public:
    template <class T>
    using Loader = std::function<std::shared_ptr<const T>(const std::filesystem::path& file, const AssetLocation&)>;

    /// Downloaded bundles are looked for under `cacheFolder`. Text assets need no loader.
    AssetSystem(AssetCatalog catalog, std::filesystem::path contentFolder, std::filesystem::path cacheFolder);

    /// Says how the catalog's assets of that type become objects.
    template <class T>
    void AddLoader(std::string type, Loader<T> loader) {
        AddLoader(std::move(type), typeid(T), std::move(loader));
    }
    /// Lists an object that is made in code, such as a template, beside the files. An empty label puts it in no group.
    void AddObject(const Asset& asset, const std::string& label);

    const AssetCatalog& Catalog() const { return _catalog; }
    const std::filesystem::path& ContentFolder() const { return _contentFolder; }
    const std::filesystem::path& CacheFolder() const { return _cacheFolder; }
    std::filesystem::path BundleFolder(const AssetBundle& bundle) const;
    /// Null when the catalog has no asset of that type at the address.
    const AssetLocation* Locate(std::string_view address, std::type_index type) const;

    /// Loads at once. Null when the catalog has no such asset; throws when its file cannot be loaded.
    template <class T>
    std::shared_ptr<const T> Find(std::string_view address) {
        const AssetLocation* location = Locate(address, typeid(T));
        return location ? Load(*location).As<T>() : nullptr;
    }
    /// Like `Find`, but a missing asset is an error.
    template <class T>
    std::shared_ptr<const T> Get(std::string_view address) {
        return Load(Require(address, typeid(T))).template As<T>();
    }

    AssetHandle LoadAsset(std::string address, std::type_index type);
    /// Loads every asset that carries the label, and calls back with each.
    AssetHandle LoadAssets(std::string label, std::function<void(const Asset&)> onLoaded);

    /// Finishes the loads that were started before this call.
    void Update();

private:
    struct TypeLoader {
        std::type_index Type;
        Loader<void> Load;
    };

    void AddLoader(std::string name, std::type_index type, Loader<void> loader);
    const AssetLocation& Require(std::string_view address, std::type_index type) const;
    Asset Load(const AssetLocation& location);

    AssetCatalog _catalog;
    std::filesystem::path _contentFolder;
    std::filesystem::path _cacheFolder;
    std::map<std::string, TypeLoader> _loaders;
    std::unordered_map<std::type_index, std::string> _typeNames;
    std::unordered_map<const AssetLocation*, Asset> _objects;
    std::unordered_map<const AssetLocation*, std::weak_ptr<const void>> _loaded;
    std::vector<AssetHandle> _pending;
};

} // namespace Ember

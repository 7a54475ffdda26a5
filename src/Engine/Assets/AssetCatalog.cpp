/*
 * Builds the index of loadable assets and answers lookups in it. `Read` parses the JSON catalog
 * and passes its contents through the same checked methods that other code can call. Labels and
 * bundles go in before assets, because an asset is refused while its bundle is unknown. Each
 * location is stored once, and two maps hold its position by name and by label; locations are
 * never removed, so those positions stay valid.
 */
#include "Engine/Assets/AssetCatalog.h"

#include "Engine/Data/Files.h"
#include "Engine/Data/Json.h"

#include <algorithm>
#include <stdexcept>

namespace Ember {

BOOST_DESCRIBE_STRUCT(AssetLocation, (), (Address, Type, Labels, Path, Bundle, Border))
BOOST_DESCRIBE_STRUCT(AssetBundle, (), (Name, Size, Crc))

namespace {

struct CatalogFile {
    std::vector<std::string> Labels;
    std::vector<AssetBundle> Bundles;
    std::vector<AssetLocation> Assets;
};
BOOST_DESCRIBE_STRUCT(CatalogFile, (), (Labels, Bundles, Assets))

bool LeavesItsFolder(const std::filesystem::path& path) {
    // The path is compared part by part, so `a..b` passes while `a/../b` is refused, although that
    // one would end inside the folder.
    return path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end();
}

} // namespace

AssetCatalog AssetCatalog::Read(const std::filesystem::path& contentFolder) {
    const auto path = contentFolder / FileName;
    auto file = FromJson<CatalogFile>(ReadTextFile(path), path.string());
    if (file.Assets.empty())
        throw std::runtime_error(path.string() + " lists no assets");

    AssetCatalog catalog;
    for (const std::string& label : file.Labels)
        catalog.AddLabel(label);
    for (AssetBundle& bundle : file.Bundles)
        catalog.AddBundle(std::move(bundle));
    for (AssetLocation& location : file.Assets)
        catalog.Add(std::move(location));
    return catalog;
}

// All checks come before the first change, so a refused location leaves the catalog as it was.
void AssetCatalog::Add(AssetLocation location) {
    if (LeavesItsFolder(location.Path))
        throw std::invalid_argument("The path of asset " + location.Address + " leaves the content folder");
    // `Find` also matches file names, so an address that equals the file name of an earlier asset
    // of this type counts as taken.
    if (Find(location.Address, location.Type))
        throw std::invalid_argument("There are two assets of type " + location.Type + " named " + location.Address);
    if (!location.Bundle.empty() && !_bundles.contains(location.Bundle))
        throw std::invalid_argument("Asset " + location.Address + " is in the unknown bundle " + location.Bundle);

    const std::size_t index = _locations.size();
    // The position is filed under the address and again under the bare file name, so an asset at
    // `ui/play.png` is also found as `play.png`. Several assets may share a file name; `Find` then
    // gives the earliest one of a fitting type.
    _byAddress[location.Address].push_back(index);
    if (!location.Path.empty())
        _byAddress[std::filesystem::path(location.Path).filename().string()].push_back(index);
    for (const std::string& label : location.Labels)
        _byLabel[label].push_back(index);
    // Moved last, since the maps above take their keys from it.
    _locations.push_back(std::move(location));
}

void AssetCatalog::AddBundle(AssetBundle bundle) {
    // The name becomes a folder of the cache.
    if (bundle.Name.empty() || bundle.Name.find_first_of("/\\.") != std::string::npos)
        throw std::invalid_argument("\"" + bundle.Name + "\" cannot be the name of a bundle");
    // The key is a separate copy, because the bundle that holds the name is moved from in the same
    // call. A second bundle of the same name replaces the first.
    _bundles.insert_or_assign(std::string(bundle.Name), std::move(bundle));
}

void AssetCatalog::AddLabel(const std::string& label) {
    // A label that is known already keeps its assets.
    _byLabel.try_emplace(label);
}

const AssetLocation* AssetCatalog::Find(std::string_view address, std::string_view type) const {
    const auto found = _byAddress.find(address);
    if (found == _byAddress.end())
        return nullptr;
    for (const std::size_t index : found->second) {
        if (type.empty() || _locations[index].Type == type)
            return &_locations[index];
    }
    return nullptr;
}

std::vector<const AssetLocation*> AssetCatalog::WithLabel(std::string_view label) const {
    std::vector<const AssetLocation*> locations;
    if (const auto found = _byLabel.find(label); found != _byLabel.end()) {
        for (const std::size_t index : found->second)
            locations.push_back(&_locations[index]);
    }
    return locations;
}

// Walks all locations, as there is no index by bundle. An empty name gives the assets that are in
// no bundle.
std::vector<const AssetLocation*> AssetCatalog::InBundle(std::string_view bundle) const {
    std::vector<const AssetLocation*> locations;
    for (const AssetLocation& location : _locations) {
        if (location.Bundle == bundle)
            locations.push_back(&location);
    }
    return locations;
}

std::vector<const AssetBundle*> AssetCatalog::BundlesOf(std::string_view label) const {
    std::vector<const AssetBundle*> bundles;
    for (const AssetLocation* location : WithLabel(label)) {
        if (location->Bundle.empty())
            continue;
        // `Add` has made sure that the bundle exists, so this does not throw here. Each bundle has
        // one place in the map, so comparing pointers is enough to keep the list free of
        // duplicates.
        const AssetBundle* bundle = &Bundle(location->Bundle);
        if (std::ranges::find(bundles, bundle) == bundles.end())
            bundles.push_back(bundle);
    }
    return bundles;
}

const AssetBundle& AssetCatalog::Bundle(std::string_view name) const {
    const auto found = _bundles.find(name);
    if (found == _bundles.end())
        throw std::out_of_range("No bundle is named " + std::string(name));
    return found->second;
}

} // namespace Ember

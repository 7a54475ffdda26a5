#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Ember {

/// A line of the catalog: what an asset is called and where it is.
struct AssetLocation {
    std::string Address;
    /// Chooses the loader: "text", "sprite", "model", "sound", "font".
    std::string Type;
    /// The groups that it is loaded with.
    std::vector<std::string> Labels;
    /// Inside the content folder, or inside its bundle.
    std::string Path;
    /// Empty for an asset that ships with the game.
    std::string Bundle;
    /// A sliced sprite's left, bottom, right and top border in pixels; empty otherwise.
    std::vector<float> Border;
};

/// A ZIP archive of assets that lives on the content host.
struct AssetBundle {
    std::string Name;
    std::int64_t Size = 0; // bytes
    std::uint32_t Crc = 0;
};

/// The list of everything that can be loaded. A name from a file or a server is only ever looked up here, so it cannot
/// lead to a file that the catalog does not list.
class AssetCatalog {
public:
    static constexpr std::string_view FileName = "catalog.json";

    /// Throws when the folder has no catalog that can be read.
    static AssetCatalog Read(const std::filesystem::path& contentFolder);

    /// Throws when the address is taken by another asset of that type, or the path leaves its folder.
    void Add(AssetLocation location);
    void AddBundle(AssetBundle bundle);
    /// Makes a label known even though it may have no assets.
    void AddLabel(const std::string& label);

    /// By address or by file name; of any type when none is given. Null when there is none.
    const AssetLocation* Find(std::string_view address, std::string_view type = {}) const;
    bool HasLabel(std::string_view label) const { return _byLabel.contains(label); }
    std::vector<const AssetLocation*> WithLabel(std::string_view label) const;
    std::vector<const AssetLocation*> InBundle(std::string_view bundle) const;
    /// The remote bundles that a label's assets are in, each once. Empty for a label that ships with the game.
    std::vector<const AssetBundle*> BundlesOf(std::string_view label) const;
    const AssetBundle& Bundle(std::string_view name) const;

private:
    using Index = std::map<std::string, std::vector<std::size_t>, std::less<>>;

    // A deque, so that locations handed out stay where they are.
    std::deque<AssetLocation> _locations;
    std::map<std::string, AssetBundle, std::less<>> _bundles;
    Index _byAddress;
    Index _byLabel;
};

} // namespace Ember

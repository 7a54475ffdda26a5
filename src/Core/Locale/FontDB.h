#pragma once

#include "Engine/Text/FontRegistry.h"

#include <span>

namespace Ember {

class Asset;

/// Makes the fonts, materials and inline sprites of the "fonts" group known to texts. Of two assets with one key the
/// first stays.
class FontDB {
public:
    explicit FontDB(FontRegistry& registry) : _registry(registry) {}
    ~FontDB();

    void Init(std::span<const Asset> assets);

    /// By hash, else by its exact name.
    std::shared_ptr<const Font> GetFontAsset(NameHash hash, const std::string& name);
    /// By hash, else by its name in any case.
    std::shared_ptr<const InlineSprites> GetSpriteAsset(NameHash hash, const std::string& name);

private:
    template <class T>
    struct Index {
        std::map<std::string, std::shared_ptr<const T>> ByName;
        std::map<NameHash, std::shared_ptr<const T>> ByHash;

        /// Returns the name's hash.
        NameHash Add(const std::string& name, const std::shared_ptr<const T>& asset);
        /// Finds by name, and remembers the asset under the hash.
        std::shared_ptr<const T> Alias(NameHash hash, const std::string& name);
    };

    FontRegistry& _registry;
    Index<Font> _fonts;
    Index<FontMaterial> _materials;
    Index<InlineSprites> _sprites;
};

} // namespace Ember

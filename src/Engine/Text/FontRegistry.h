#pragma once

#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/TextStyle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Ember {

class Font;
struct Sprite;

/// A named outline and shadow that styles can share.
struct FontMaterial {
    std::string Name;
    TextEffects Effects;
};

/// Pictures that can stand inside a text: `<sprite=name>` takes one from the default set, `<sprite=set/name>` from
/// another.
struct InlineSprites {
    static constexpr std::string_view DefaultSet = "icons";

    std::string Name;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> Sprites;
};

using NameHash = std::int32_t;

/// The key under which the registry knows a name. Case matters.
NameHash HashOfName(std::string_view name);

/// The fonts, materials and inline sprites that texts can name, and the glyphs drawn from those fonts.
class FontRegistry {
public:
    /// Asked for an asset that is not registered; may answer none.
    template <class Asset>
    using Resolver = std::function<std::shared_ptr<const Asset>(NameHash, const std::string& name)>;

    /// The first font serves styles that name none. All of them, in order, supply the characters that a font lacks.
    void SetBuiltInFonts(std::vector<std::shared_ptr<const Font>> fonts) { _builtIn = std::move(fonts); }

    // The first asset registered under a hash stays.
    void AddFont(NameHash hash, std::shared_ptr<const Font> font) { _fonts.emplace(hash, std::move(font)); }
    void AddMaterial(NameHash hash, std::shared_ptr<const FontMaterial> material) {
        _materials.emplace(hash, material);
    }
    void AddSprites(NameHash hash, std::shared_ptr<const InlineSprites> set) { _sprites.emplace(hash, std::move(set)); }

    void SetFontResolver(Resolver<Font> resolver) { _resolveFont = std::move(resolver); }
    void SetSpriteResolver(Resolver<InlineSprites> resolver) { _resolveSprites = std::move(resolver); }

    /// The named font, if it is known, followed by the built-in ones.
    std::vector<const Font*> FindFonts(const std::string& name);
    const FontMaterial* FindMaterial(std::string_view name) const;
    /// `reference` is "name" or "set/name".
    const Sprite* FindSprite(std::string_view reference);

    GlyphAtlas& Atlas() { return _atlas; }

private:
    std::vector<std::shared_ptr<const Font>> _builtIn;
    std::unordered_map<NameHash, std::shared_ptr<const Font>> _fonts;
    std::unordered_map<NameHash, std::shared_ptr<const FontMaterial>> _materials;
    std::unordered_map<NameHash, std::shared_ptr<const InlineSprites>> _sprites;
    Resolver<Font> _resolveFont;
    Resolver<InlineSprites> _resolveSprites;
    GlyphAtlas _atlas;
};

} // namespace Ember

/*
 * Finds fonts, materials and sprites by a hash of their name. Fonts and sprite sets missing from
 * their map are requested from a resolver and kept once found, while materials come only from what
 * was added.
 */
#include "Engine/Text/FontRegistry.h"

#include "Engine/Text/Font.h"

namespace Ember {
namespace {

template <class Asset>
const Asset* FindOrResolve(std::unordered_map<NameHash, std::shared_ptr<const Asset>>& known,
                           const FontRegistry::Resolver<Asset>& resolve, const std::string& name) {
    const NameHash hash = HashOfName(name);
    if (const auto found = known.find(hash); found != known.end())
        return found->second.get();
    // A miss is not recorded, so an unknown name asks the resolver again on every lookup.
    std::shared_ptr<const Asset> asset = resolve ? resolve(hash, name) : nullptr;
    // Laid-out text points into the asset, so the registry keeps it.
    return asset ? known.emplace(hash, std::move(asset)).first->second.get() : nullptr;
}

} // namespace

NameHash HashOfName(std::string_view name) {
    // Unsigned, so that overflow wraps. Each byte is xored in after the multiplication: "ab" gives
    // 97, then 97 * 33 ^ 98 = 3299.
    std::uint32_t hash = 0;
    for (const char byte : name)
        hash = hash * 33 ^ static_cast<unsigned char>(byte);
    return static_cast<NameHash>(hash);
}

std::vector<const Font*> FontRegistry::FindFonts(const std::string& name) {
    std::vector<const Font*> fonts;
    if (const Font* named = name.empty() ? nullptr : FindOrResolve(_fonts, _resolveFont, name))
        fonts.push_back(named);
    for (const auto& font : _builtIn)
        fonts.push_back(font.get());
    return fonts;
}

const FontMaterial* FontRegistry::FindMaterial(std::string_view name) const {
    const auto found = _materials.find(HashOfName(name));
    return found != _materials.end() ? found->second.get() : nullptr;
}

const Sprite* FontRegistry::FindSprite(std::string_view reference) {
    std::string_view setName = InlineSprites::DefaultSet;
    // Only the first slash splits: "a/b/c" is the sprite "b/c" of the set "a".
    if (const std::size_t slash = reference.find('/'); slash != std::string_view::npos) {
        setName = reference.substr(0, slash);
        reference.remove_prefix(slash + 1);
    }
    const InlineSprites* set = FindOrResolve(_sprites, _resolveSprites, std::string(setName));
    if (!set)
        return nullptr;
    const auto found = set->Sprites.find(reference);
    return found != set->Sprites.end() ? found->second.get() : nullptr;
}

} // namespace Ember

/*
 * Files font, material and sprite assets by name and by name hash, and passes them to the text
 * registry. Init fills the indexes, then installs resolvers through which the registry can ask for
 * a font or a sprite sheet. A lookup tries the hash first, then the name.
 */
#include "Core/Locale/FontDB.h"

#include "Core/Extensions/StringExtensions.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Base/Log.h"
#include "Engine/Text/Font.h"

namespace Ember {

template <class T>
NameHash FontDB::Index<T>::Add(const std::string& name, const std::shared_ptr<const T>& asset) {
    ByName.emplace(name, asset);
    return ByHash.emplace(HashOfName(name), asset).first->first;
}

template <class T>
std::shared_ptr<const T> FontDB::Index<T>::Alias(NameHash hash, const std::string& name) {
    const auto found = ByName.find(name);
    // ByHash is written on a hit alone, so a miss leaves no null entry that a later lookup would
    // take for an asset.
    return found != ByName.end() ? ByHash[hash] = found->second : nullptr;
}

FontDB::~FontDB() {
    // Both resolvers capture this, so they must go before the indexes they read are destroyed.
    _registry.SetFontResolver({});
    _registry.SetSpriteResolver({});
}

void FontDB::Init(std::span<const Asset> assets) {
    for (const Asset& asset : assets) {
        if (const auto font = asset.As<Font>())
            _registry.AddFont(_fonts.Add(asset.Name(), font), font);
        else if (const auto material = asset.As<FontMaterial>())
            _registry.AddMaterial(_materials.Add(asset.Name(), material), material);
        else if (const auto sprites = asset.As<InlineSprites>())
            _registry.AddSprites(_sprites.Add(StringExtensions::ToLower(asset.Name()), sprites), sprites);
    }
    Log::Info("Loaded fonts : {}, materials : {}, sprites : {}", _fonts.ByName.size(), _materials.ByName.size(),
              _sprites.ByName.size());
    _registry.SetFontResolver([this](NameHash hash, const std::string& name) { return GetFontAsset(hash, name); });
    _registry.SetSpriteResolver([this](NameHash hash, const std::string& name) { return GetSpriteAsset(hash, name); });
}

std::shared_ptr<const Font> FontDB::GetFontAsset(NameHash hash, const std::string& name) {
    if (const auto found = _fonts.ByHash.find(hash); found != _fonts.ByHash.end())
        return found->second;
    // A hit is stored under the hash, so the next request for it ends above and the info line is
    // not repeated.
    auto font = _fonts.Alias(hash, name);
    if (font)
        Log::Info("Font [{}] {} not found by hashCode. Load by name", hash, name);
    else
        Log::Error("Font [{}] {} not found", hash, name);
    return font;
}

std::shared_ptr<const InlineSprites> FontDB::GetSpriteAsset(NameHash hash, const std::string& name) {
    const auto found = _sprites.ByHash.find(hash);
    // Init files sprites under lower-case names, so a request for "Icons" has to look for "icons".
    return found != _sprites.ByHash.end() ? found->second : _sprites.Alias(hash, StringExtensions::ToLower(name));
}

} // namespace Ember

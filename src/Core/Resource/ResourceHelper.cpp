/*
 * Derives lookup names from paths and variant names, by plain text cutting.
 */
#include "Core/Resource/ResourceHelper.h"

namespace Ember::ResourceHelper {

std::string SimplifyName(std::string_view path) {
    // Folders go first, so a dot in a folder name is not taken for the extension:
    // "a.b/unit.v2.json" gives "unit.v2".
    if (const auto slash = path.rfind('/'); slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    return std::string(path.substr(0, path.rfind('.')));
}

std::optional<std::string> ShortenName(std::string_view name) {
    const auto last = name.rfind('_');
    if (last == std::string_view::npos)
        return std::nullopt;
    // The suffix includes its "_", so the result is always shorter and repeated calls end.
    const std::string_view suffix = name.substr(last);
    std::string shorter(name);
    for (auto at = shorter.find(suffix); at != std::string::npos; at = shorter.find(suffix, at))
        shorter.erase(at, suffix.size());
    return shorter;
}

} // namespace Ember::ResourceHelper

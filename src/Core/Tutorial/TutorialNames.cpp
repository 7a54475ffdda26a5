/*
 * Matches names by lower-casing just their first bytes, so "shop" equals "Shop" but not "SHOP".
 */
#include "Core/Tutorial/TutorialNames.h"

#include <cctype>

namespace Ember {

bool CompareString(std::string_view first, std::string_view second) {
    if (first.empty() || second.empty())
        return false;
    // std::tolower is undefined for a negative char.
    const auto lower = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
    return lower(first.front()) == lower(second.front()) && first.substr(1) == second.substr(1);
}

} // namespace Ember

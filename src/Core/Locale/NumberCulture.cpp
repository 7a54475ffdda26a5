/*
 * Picks the number marks for a language code and puts them into a number already written in the
 * English style.
 */
#include "Core/Locale/NumberCulture.h"

namespace Ember {

NumberCulture NumberCulture::ForLanguage(std::string_view code) {
    if (code == "pt")
        return {.DecimalSeparator = ',', .GroupSeparator = '.'};
    return {};
}

std::string NumberCulture::Localized(std::string text) const {
    // Both marks change in one pass: for Portuguese, two replacements in a row would turn 2,606.5
    // into 2.606.5 or 2,606,5.
    for (char& character : text) {
        if (character == '.')
            character = DecimalSeparator;
        else if (character == ',')
            character = GroupSeparator;
    }
    return text;
}

} // namespace Ember

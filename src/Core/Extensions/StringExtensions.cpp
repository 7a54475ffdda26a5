#include "Core/Extensions/StringExtensions.h"

#include <algorithm>

namespace Ember::StringExtensions {

std::string ToUpperFirstLetter(std::string_view text) {
    // In ASCII and in the Latin-1 block, which between them hold every cased letter of the game's languages, a capital
    // is 0x20 below its small letter.
    constexpr char CaseOffset = 0x20;
    std::string result(text);
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') {
        result[0] -= CaseOffset;
    } else if (text >= "à" && text < "ÿ" && !text.starts_with("÷")) {
        result[1] -= CaseOffset;
    }
    return result;
}

std::string ToLower(std::string text) {
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z')
            letter += 'a' - 'A';
    return text;
}

bool IsNullOrWhitespace(std::string_view text) {
    // Every character that Unicode counts as white space.
    constexpr std::string_view Blanks[] = {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085",
                                           "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                           "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200a", "\u2028",
                                           "\u2029", "\u202f", "\u205f", "\u3000"};
    while (!text.empty()) {
        const auto blank = std::ranges::find_if(Blanks, [text](std::string_view one) { return text.starts_with(one); });
        if (blank == std::end(Blanks)) {
            return false;
        }
        text.remove_prefix(blank->size());
    }
    return true;
}

} // namespace Ember::StringExtensions

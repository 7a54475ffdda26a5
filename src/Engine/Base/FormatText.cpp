/*
 * Copies the pattern character by character, putting arguments in place of numbered placeholders,
 * and gives up at the first malformed one.
 */
#include "Engine/Base/FormatText.h"

#include <charconv>

namespace Ember {

std::string FormatTextWith(std::string_view pattern, std::span<const std::string> arguments) {
    std::string text;
    const char* const end = pattern.data() + pattern.size();
    for (const char* next = pattern.data(); next != end;) {
        const char character = *next++;
        if (character != '{' && character != '}') {
            text += character;
        } else if (next != end && *next == character) {
            text += *next++;
        } else {
            std::size_t index = 0;
            const auto [closing, error] = std::from_chars(next, end, index);
            // The end is tested before closing is read. With two arguments, "{1}" passes, while
            // "{2}" discards the text built so far.
            if (character == '}' || error != std::errc() || closing == end || *closing != '}' ||
                index >= arguments.size())
                return std::string(pattern);
            text += arguments[index];
            next = closing + 1;
        }
    }
    return text;
}

} // namespace Ember

#pragma once

#include <string>
#include <string_view>

namespace Ember::StringExtensions {

/// Upper-cases the first character of a UTF-8 text.
std::string ToUpperFirstLetter(std::string_view text);

/// Lower-cases the ASCII letters.
std::string ToLower(std::string text);

bool IsNullOrWhitespace(std::string_view text);

} // namespace Ember::StringExtensions

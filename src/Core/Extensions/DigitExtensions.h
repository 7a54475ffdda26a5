#pragma once

#include <concepts>
#include <string>

namespace Ember::DigitExtensions {

/// A counter's short text: "9,999", "12.34k", "1.5M". The unit follows the raw value, so 999999 reads "1000k".
std::string FormatNumber(float value);

std::string FormatNumber(std::integral auto value) {
    return FormatNumber(static_cast<float>(value));
}

} // namespace Ember::DigitExtensions

#pragma once

#include <concepts>
#include <string>

namespace Ember::DigitExtensions {

// Texts for the player, with the decimal and group marks of the player's language (English marks shown here).

/// A counter's short text: "9,999", "12.34k", "1.5M". The unit follows the raw value, so 999999 reads "1000k".
std::string FormatNumber(float value);

std::string FormatNumber(std::integral auto value) {
    return FormatNumber(static_cast<float>(value));
}

/// The default decimal form: the shortest that reads back as the same value, "0.4", "2.25", "3".
std::string DecimalText(float value);
std::string DecimalText(double value);
/// With a fixed count of decimals: "2.4", "0.0".
std::string DecimalText(float value, int decimals);

} // namespace Ember::DigitExtensions

#pragma once

#include <concepts>
#include <cstdint>
#include <string>

namespace Ember::DigitExtensions {

// Texts for the player, with the decimal and group marks of the player's language (English marks shown here).

/// A counter's short text: "9,999", "12.34k", "1.5M". The unit follows the raw value, so 999999 reads "1000k".
std::string FormatNumber(float value);

std::string FormatNumber(std::integral auto value) {
    return FormatNumber(static_cast<float>(value));
}

/// A whole number in full, for a balance that counts in ones however large it grows: "6,185,302". Below 10,000 it
/// reads as `FormatNumber`.
std::string WholeNumber(std::int64_t value);

/// A measure with a fraction, such as a speed or a range, wherever the player reads it: at most two decimals and no
/// trailing zeros, "0.4", "2", "1,234.5"; from 10,000 on the short form of `FormatNumber`.
std::string FormatDecimal(float value);

/// The default decimal form: the shortest that reads back as the same value, "0.4", "2.25", "3".
std::string DecimalText(float value);
std::string DecimalText(double value);
/// With a fixed count of decimals: "2.4", "0.0".
std::string DecimalText(float value, int decimals);

} // namespace Ember::DigitExtensions

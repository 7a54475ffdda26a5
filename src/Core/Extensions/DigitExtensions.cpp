#include "Core/Extensions/DigitExtensions.h"

#include "Core/Locale/LocalizationExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Ember::DigitExtensions {
namespace {

struct Magnitude {
    float From;
    double Divisor;
    int Decimals;
    char Suffix;
};

constexpr std::array Magnitudes{
    Magnitude{1e12f, 1e12, 1, 'T'}, Magnitude{1e9f, 1e9, 2, 'B'}, Magnitude{1e8f, 1e6, 1, 'M'},
    Magnitude{1e6f, 1e6, 2, 'M'},   Magnitude{1e5f, 1e3, 1, 'k'}, Magnitude{1e4f, 1e3, 2, 'k'},
};

/// Drops the zeros that end a fraction, and a point that is left with none after it: "2.50" reads "2.5", "3.00" "3".
void DropEndingZeros(std::string& text) {
    if (text.find('.') == std::string::npos) {
        return;
    }
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
}

/// Marks every third digit of the whole part, counted from the point or the end, back to the digit at `first`.
void MarkGroups(std::string& text, std::size_t first) {
    const auto point = static_cast<std::ptrdiff_t>(std::min(text.find('.'), text.size()));
    for (auto position = point - 3; position > static_cast<std::ptrdiff_t>(first); position -= 3) {
        text.insert(text.begin() + position, ',');
    }
}

std::string Shortened(float value, const Magnitude& magnitude, const NumberCulture& culture) {
    // Rounded as a whole number of the last decimal, so that a half always goes up.
    const double scale = std::pow(10.0, magnitude.Decimals);
    const double rounded = std::round(value / (magnitude.Divisor / scale)) / scale;
    std::string text = fmt::format("{:.{}f}", rounded, magnitude.Decimals);
    DropEndingZeros(text);
    return culture.Localized(std::move(text)) + magnitude.Suffix;
}

// Rounded half away from zero to the count of decimals, with the zeros that end a fraction dropped.
std::string Grouped(float value, int decimals, const NumberCulture& culture) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(static_cast<double>(value) * scale) / scale;
    std::string text = fmt::format("{:.{}f}", std::abs(rounded), decimals);
    DropEndingZeros(text);
    MarkGroups(text, 0);
    return culture.Localized(rounded < 0 ? "-" + text : text);
}

} // namespace

std::string FormatNumber(float value) {
    const NumberCulture culture = LocalizationExtensions::Culture();
    for (const Magnitude& magnitude : Magnitudes) {
        if (value >= magnitude.From) {
            return Shortened(value, magnitude, culture);
        }
    }
    return Grouped(value, 0, culture);
}

std::string WholeNumber(std::int64_t value) {
    std::string text = fmt::format("{}", value);
    MarkGroups(text, text.starts_with('-') ? 1 : 0);
    return LocalizationExtensions::Culture().Localized(std::move(text));
}

std::string FormatDecimal(float value) {
    return value >= Magnitudes.back().From ? FormatNumber(value) : Grouped(value, 2, LocalizationExtensions::Culture());
}

std::string DecimalText(float value) {
    return LocalizationExtensions::Culture().Localized(fmt::format("{}", value));
}

std::string DecimalText(double value) {
    return LocalizationExtensions::Culture().Localized(fmt::format("{}", value));
}

std::string DecimalText(float value, int decimals) {
    return LocalizationExtensions::Culture().Localized(fmt::format("{:.{}f}", value, decimals));
}

} // namespace Ember::DigitExtensions

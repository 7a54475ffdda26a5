#include "Core/Extensions/DigitExtensions.h"

#include "Core/Locale/LocalizationExtensions.h"

#include <fmt/format.h>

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

std::string Shortened(float value, const Magnitude& magnitude, const NumberCulture& culture) {
    // Rounded as a whole number of the last decimal, so that a half always goes up.
    const double scale = std::pow(10.0, magnitude.Decimals);
    const double rounded = std::round(value / (magnitude.Divisor / scale)) / scale;
    std::string text = fmt::format("{:.{}f}", rounded, magnitude.Decimals);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return culture.Localized(std::move(text)) + magnitude.Suffix;
}

std::string Grouped(float value, const NumberCulture& culture) {
    const double rounded = std::round(static_cast<double>(value));
    std::string text = fmt::format("{:.0f}", std::abs(rounded));
    for (auto position = std::ssize(text) - 3; position > 0; position -= 3) {
        text.insert(text.begin() + position, culture.GroupSeparator);
    }
    return rounded < 0 ? "-" + text : text;
}

} // namespace

std::string FormatNumber(float value) {
    const NumberCulture culture = LocalizationExtensions::Culture();
    for (const Magnitude& magnitude : Magnitudes) {
        if (value >= magnitude.From) {
            return Shortened(value, magnitude, culture);
        }
    }
    return Grouped(value, culture);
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

#pragma once

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Locale/NumberCulture.h"
#include "Engine/Base/FormatText.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Ember {

class LocaleControllerBase;

/// Translates through the service of the running game. Without one a term stays as it is, and numbers are written
/// as in English.
class LocalizationExtensions {
public:
    static std::string Localize(std::string_view term);
    /// Fills "{0}", "{1}"... A translation with a bad placeholder is shown unformatted. A number is written as on
    /// every other screen, with the marks of the player's language.
    template <class First, class... Rest>
    static std::string Localize(std::string_view term, const First& first, const Rest&... rest) {
        return FormatTextWith(Localize(term), std::vector<std::string>{ArgumentText(first), ArgumentText(rest)...});
    }
    /// What parts a caption from the value after it: a blank, or nothing after a full-width mark such as "：",
    /// which carries its own room.
    static std::string_view BlankAfter(std::string_view caption);
    /// How the player's language writes numbers, now.
    static NumberCulture Culture();

    static void SetLocaleController(const LocaleControllerBase& controller);
    /// Forgets the service, if it is the one in use.
    static void Withdraw(const LocaleControllerBase& controller);

private:
    template <class T>
    static std::string ArgumentText(const T& value) {
        if constexpr (std::is_floating_point_v<T>)
            return DigitExtensions::FormatDecimal(static_cast<float>(value));
        else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
            return DigitExtensions::FormatNumber(value);
        else
            return fmt::format("{}", value);
    }
};

} // namespace Ember

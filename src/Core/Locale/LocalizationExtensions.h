#pragma once

#include "Engine/Base/FormatText.h"

#include <string>
#include <string_view>

namespace Ember {

class LocaleControllerBase;

/// Translates through the service of the running game. Without one a term stays as it is.
class LocalizationExtensions {
public:
    static std::string Localize(std::string_view term);
    /// Fills "{0}", "{1}"... A translation with a bad placeholder is shown unformatted.
    template <class First, class... Rest>
    static std::string Localize(std::string_view term, const First& first, const Rest&... rest) {
        return FormatText(Localize(term), first, rest...);
    }

    static void SetLocaleController(const LocaleControllerBase& controller);
    /// Forgets the service, if it is the one in use.
    static void Withdraw(const LocaleControllerBase& controller);
};

} // namespace Ember

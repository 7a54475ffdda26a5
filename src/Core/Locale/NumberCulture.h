#pragma once

#include <string>
#include <string_view>

namespace Ember {

/// The marks with which a language writes a number for the player: English 2,606.5, Portuguese 2.606,5. Only what
/// the player reads goes through it; a number in a file, a log, a save or a request keeps the point and no groups.
struct NumberCulture {
    char DecimalSeparator = '.';
    char GroupSeparator = ',';

    /// For a language code. A language with no marks of its own writes as English.
    static NumberCulture ForLanguage(std::string_view code);

    /// A number written with a point before its decimals and commas between its groups, in this culture's marks.
    std::string Localized(std::string text) const;
};

} // namespace Ember

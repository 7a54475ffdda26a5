#pragma once

namespace Ember {

/// A blank at which a line may end; it takes no room there.
bool IsBreakingSpace(char32_t character);

/// Words break at blanks and after hyphens. Japanese breaks between any two characters, except that closing marks and
/// small kana never start a line and opening marks never end one.
bool CanBreakBetween(char32_t before, char32_t after);

} // namespace Ember

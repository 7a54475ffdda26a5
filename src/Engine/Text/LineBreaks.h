#pragma once

#include <cstddef>
#include <string_view>

namespace Ember {

/// Marks a place where a line may end between two words that no blank parts, as in a katakana compound; it takes no
/// room and is never drawn.
inline constexpr char32_t ZeroWidthSpace = U'\u200B';

/// A blank at which a line may end, or the zero-width mark; it takes no room there.
bool IsBreakingSpace(char32_t character);

/// How well a line may end between two characters.
enum class LineBreak {
    None,
    /// Inside a Japanese word: taken only where a line has no better place to end.
    WithinWord,
    BetweenWords,
};

/// Words break at blanks and after hyphens. Japanese has no blanks, so its words are told by their script: a phrase
/// ends after punctuation and where kana give way to a kanji or katakana word, and a line ends inside a word only when
/// it has no such place. Where the script tells nothing, as between two katakana words, the text marks the place with
/// `ZeroWidthSpace`. Closing marks and small kana never start a line, and opening marks never end one.
LineBreak BreakBetween(char32_t before, char32_t after);

/// The same before `text[index]`, seen in its text: a hyphen ends no line where fewer than five letters follow it to
/// the end of the word, so that a short ending, such as the pronoun of Portuguese "fundi-los", stays with its word.
LineBreak BreakBefore(std::u32string_view text, std::size_t index);

} // namespace Ember

#pragma once

namespace Ember {

/// A blank at which a line may end; it takes no room there.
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
/// it has no such place. Closing marks and small kana never start a line, and opening marks never end one.
LineBreak BreakBetween(char32_t before, char32_t after);

} // namespace Ember

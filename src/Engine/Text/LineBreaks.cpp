#include "Engine/Text/LineBreaks.h"

#include <string_view>

namespace Ember {
namespace {

// A line may end after these, and never starts with them.
constexpr std::u32string_view ClosingMarks = U"、。，．・：；？！）」』】〕》〉］｝％…‥,.:;?!)]}%";
// Nor with these: small kana, the long-sound and repeat marks, which belong to the character before them.
constexpr std::u32string_view TrailingSigns = U"ー〜～々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ";
constexpr std::u32string_view NeverLast = U"（「『【〔《〈［｛([{";

bool IsEastAsian(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF);
}

bool IsHiragana(char32_t character) {
    return character >= 0x3041 && character <= 0x309F;
}

/// A kanji or a katakana, with which a Japanese word may begin after kana.
bool BeginsWord(char32_t character) {
    return (character >= 0x30A1 && character <= 0x30FA) || (character >= 0x3400 && character <= 0x9FFF) ||
           (character >= 0xF900 && character <= 0xFAFF);
}

bool IsAmong(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

bool IsNeverFirst(char32_t character) {
    return IsAmong(ClosingMarks, character) || IsAmong(TrailingSigns, character);
}

/// A Latin letter, accented or not.
bool IsLetter(char32_t character) {
    return (character >= U'a' && character <= U'z') || (character >= U'A' && character <= U'Z') ||
           (character >= 0xC0 && character <= 0x24F && character != 0xD7 && character != 0xF7);
}

// An ending after a hyphen goes down to the next line only with this many letters or more.
constexpr std::size_t ShortestTail = 5;

} // namespace

bool IsBreakingSpace(char32_t character) {
    return character == U' ' || character == U'\u3000' || character == ZeroWidthSpace;
}

LineBreak BreakBetween(char32_t before, char32_t after) {
    if (IsBreakingSpace(after))
        return LineBreak::None;
    if (IsBreakingSpace(before) || (before == U'-' && after > U'9'))
        return LineBreak::BetweenWords;
    if (!(IsEastAsian(before) || IsEastAsian(after)) || IsNeverFirst(after) || IsAmong(NeverLast, before))
        return LineBreak::None;
    if (IsAmong(ClosingMarks, before) || IsAmong(NeverLast, after) || (IsHiragana(before) && BeginsWord(after)))
        return LineBreak::BetweenWords;
    return LineBreak::WithinWord;
}

LineBreak BreakBefore(std::u32string_view text, std::size_t index) {
    const LineBreak kind = BreakBetween(text[index - 1], text[index]);
    if (text[index - 1] != U'-' || kind != LineBreak::BetweenWords)
        return kind;
    std::size_t letters = 0;
    while (index + letters < text.size() && IsLetter(text[index + letters]) && letters < ShortestTail)
        ++letters;
    return letters < ShortestTail && (index + letters == text.size() || !IsLetter(text[index + letters]))
               ? LineBreak::None
               : kind;
}

} // namespace Ember

#include "Engine/Text/LineBreaks.h"

#include <string_view>

namespace Ember {
namespace {

constexpr std::u32string_view NeverFirst =
    U"、。，．・：；？！ー〜～…‥）」』】〕》〉］｝％々ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ,.:;?!)]}%";
constexpr std::u32string_view NeverLast = U"（「『【〔《〈［｛([{";

bool IsEastAsian(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
           (character >= 0xFF00 && character <= 0xFFEF);
}

bool IsAmong(std::u32string_view set, char32_t character) {
    return set.find(character) != std::u32string_view::npos;
}

} // namespace

bool IsBreakingSpace(char32_t character) {
    return character == U' ' || character == U'\u3000';
}

bool CanBreakBetween(char32_t before, char32_t after) {
    if (IsBreakingSpace(after))
        return false;
    if (IsBreakingSpace(before))
        return true;
    if (before == U'-' && after > U'9')
        return true;
    return (IsEastAsian(before) || IsEastAsian(after)) && !IsAmong(NeverFirst, after) && !IsAmong(NeverLast, before);
}

} // namespace Ember

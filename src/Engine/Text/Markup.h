#pragma once

#include "Engine/Base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ember {

/// A stretch of text with one look, or one inline sprite.
struct TextSpan {
    std::string Text;
    std::string SpriteName;
    std::optional<Color> Tint;
    float Scale = 1.0f;
};

/// Splits a text at its <color>, <size> and <sprite> tags. Whatever is not a well-formed tag stays text.
std::vector<TextSpan> ParseMarkup(std::string_view text);

} // namespace Ember

#pragma once

#include "Engine/Base/Math.h"

#include <string>

namespace Ember {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// What is drawn behind the letters. Lengths are in ems, so they follow the font size.
struct TextEffects {
    float OutlineWidth = 0.0f; // up to 0.17
    Color OutlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    Vec2 ShadowOffset{0.0f}; // a copy of the outlined shape; zero for none
    Color ShadowColor{0.0f, 0.0f, 0.0f, 1.0f};
};

struct TextStyle {
    std::string FontName; // empty for the built-in font
    float Size = 40.0f;   // of the em, in reference pixels
    float MinSize = 0.0f; // when set, the text shrinks as far as this to fit its rectangle
    HorizontalAlign Align = HorizontalAlign::Center;
    VerticalAlign Vertical = VerticalAlign::Middle;
    bool Wrap = false;
    bool WrapWithinWords = true; // false: a line ends only between words, and one word too long for it shrinks instead
    bool Markup = true;          // <color=#rrggbb>, <color=yellow>, <size=80%>, <sprite=name>
    float LineHeight = 1.2f;     // ems
    TextEffects Effects;
    std::string Material; // a registered FontMaterial, used in place of Effects
};

} // namespace Ember

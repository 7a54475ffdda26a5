#pragma once

#include "Engine/Text/TextStyle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Ember {

class Font;
class FontRegistry;
struct Sprite;
struct TextSpan;

/// A glyph of a font, or an inline sprite.
struct TextSymbol {
    const Font* Typeface = nullptr;
    std::uint32_t Glyph = 0;
    const Sprite* Picture = nullptr;
    std::optional<Color> Tint; // from markup
};

struct PlacedSymbol : TextSymbol {
    Vec2 Pen;          // on the baseline
    float Size = 0.0f; // of its em
};

struct TextLayout {
    /// Height of the middle of a capital or a kanji over the baseline, in ems. Lines are centred on it.
    static constexpr float Midline = 0.365f;
    /// Side of the square that an inline sprite fills, in ems.
    static constexpr float SpriteSize = 1.15f;

    std::vector<PlacedSymbol> Symbols;
    Vec2 End{0.0f}; // the pen after the last character
    float FontSize = 0.0f;
    int LineCount = 0;
    bool Fits = true; // false when the text leaves its rectangle or a word had to be split
};

/// A text turned into glyphs once, ready to be measured and laid out at any size.
class ShapedText {
public:
    ShapedText(std::string_view text, const TextStyle& style, FontRegistry& fonts);

    /// The size of the text at the style's full font size, wrapped at `width` if the style wraps.
    Vec2 Measure(float width) const;
    /// At the style's size, or smaller to fit the box if the style lets the text shrink; never above `largest` if set.
    TextLayout Arrange(const Rect& box, float largest = 0.0f) const;
    /// The font size at which `Arrange` sets the text in the box, with no largest size.
    float FittingSize(const Rect& box) const;

private:
    struct Item : TextSymbol {
        char32_t Character = 0;
        float Advance = 0.0f; // ems of the style's size, like Offset
        Vec2 Offset{0.0f};
        float Scale = 1.0f;
    };
    struct Line {
        std::size_t Begin = 0, End = 0;
        float Width = 0.0f, Scale = 1.0f; // ems, without trailing blanks; the largest scale in it
    };
    struct Paragraph {
        std::vector<Line> Lines;
        Vec2 Extent{0.0f}; // ems
        bool SplitsWord = false;
    };

    void AddSpan(const TextSpan& span, const std::vector<const Font*>& fonts);
    /// The size, from `size` down, at which the text fits the box, and its lines there.
    float Fit(Vec2 box, float size, Paragraph& paragraph) const;
    Paragraph BreakLines(float widthInEms) const;
    Line MakeLine(std::size_t begin, std::size_t end) const;
    bool Fits(const Paragraph& paragraph, Vec2 boxInEms) const;

    TextStyle _style;
    std::vector<Item> _items;
    std::u32string _characters; // of the items, for the line breaks that look beyond a pair
};

} // namespace Ember

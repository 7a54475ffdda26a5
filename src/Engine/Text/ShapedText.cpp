/*
 * Shapes a text once into a flat list of items measured in ems, then wraps and places that list at
 * any font size without shaping again. The constructor splits markup and AddSpan shapes runs of
 * one font. Measure, FittingSize and Arrange all go through BreakLines, the latter two by way of
 * Fit, which shrinks the size until the lines fit. Lengths stay in ems until a result is
 * multiplied by the font size.
 */
#include "Engine/Text/ShapedText.h"

#include "Engine/Text/Font.h"
#include "Engine/Text/FontRegistry.h"
#include "Engine/Text/LineBreaks.h"
#include "Engine/Text/Markup.h"
#include "Engine/Text/Utf8.h"

#include <algorithm>

namespace Ember {
namespace {

constexpr float Tolerance = 0.01f;  // ems; a text always fits the size that was measured for it
constexpr float ShrinkStep = 0.96f; // of the font size, per attempt to fit

// ASCII takes the first font without a lookup, and so does a character that no font has. The list
// must not be empty.
const Font* FontFor(char32_t character, const std::vector<const Font*>& fonts) {
    if (character < 0x80)
        return fonts.front();
    const auto found = std::ranges::find_if(fonts, [&](const Font* font) { return font->Has(character); });
    return found != fonts.end() ? *found : fonts.front();
}

/// The share of the spare room that lies before the text.
template <class Alignment>
float LeadingShare(Alignment alignment) {
    // The values 0, 1 and 2 give 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2.0f;
}

} // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style, FontRegistry& fonts) : _style(style) {
    const std::vector<const Font*> chain = fonts.FindFonts(style.FontName);
    if (chain.empty())
        return;
    for (const TextSpan& span : style.Markup ? ParseMarkup(text) : std::vector{TextSpan{.Text = std::string(text)}}) {
        if (span.SpriteName.empty())
            AddSpan(span, chain);
        else if (const Sprite* sprite = fonts.FindSprite(span.SpriteName))
            _items.push_back({{.Picture = sprite}, U'\uFFFC', TextLayout::SpriteSize * span.Scale, {}, span.Scale});
    }
    // Kept parallel to the items, because BreakLines uses one index for both.
    for (const Item& item : _items)
        _characters.push_back(item.Character);
}

void ShapedText::AddSpan(const TextSpan& span, const std::vector<const Font*>& fonts) {
    const std::u32string text = DecodeUtf8(span.Text);
    for (std::size_t begin = 0, end = 0; begin < text.size(); begin = end) {
        end = begin + 1;
        // Kept out of the shaping, which may drop it as an invisible character, so that its break stays.
        if (text[begin] == ZeroWidthSpace) {
            _items.push_back({{}, ZeroWidthSpace, 0.0f, {}, span.Scale});
            continue;
        }
        // Neighbours that share a font are shaped together, since kerning and combining marks work
        // only within one call to Shape.
        const Font* font = FontFor(text[begin], fonts);
        while (end < text.size() && text[end] != ZeroWidthSpace && FontFor(text[end], fonts) == font)
            ++end;

        const std::u32string_view run = std::u32string_view(text).substr(begin, end - begin);
        for (const ShapedGlyph& glyph : font->Shape(run)) {
            // The index counts from the start of the run, not of the span, because only the run
            // was shaped.
            const char32_t character = run[glyph.Character];
            // Control characters become items without typeface or width: they are never drawn, but
            // a newline among them still ends its line.
            if (character < U' ')
                _items.push_back({{}, character, 0.0f, {}, span.Scale});
            else
                _items.push_back({{font, glyph.Id, nullptr, span.Tint},
                                  character,
                                  glyph.Advance * span.Scale,
                                  Vec2(glyph.OffsetX, glyph.OffsetY) * span.Scale,
                                  span.Scale});
        }
    }
}

Vec2 ShapedText::Measure(float width) const {
    return BreakLines(width / _style.Size).Extent * _style.Size;
}

// Wraps afresh at each size, because a smaller size makes the box wider in ems: a 300 pixel box is
// 7.5 ems at size 40 and 7.8 at 38.4. The maximum lands exactly on MinSize, which ends the loop
// even if the text still does not fit. The paragraph always belongs to the size returned.
float ShapedText::Fit(Vec2 box, float size, Paragraph& paragraph) const {
    paragraph = BreakLines(box.x / size);
    while (_style.MinSize > 0.0f && size > _style.MinSize && !Fits(paragraph, box / size)) {
        size = std::max(size * ShrinkStep, _style.MinSize);
        paragraph = BreakLines(box.x / size);
    }
    return size;
}

float ShapedText::FittingSize(const Rect& box) const {
    Paragraph paragraph;
    return Fit(box.Size(), _style.Size, paragraph);
}

TextLayout ShapedText::Arrange(const Rect& box, float largest) const {
    Paragraph paragraph;
    const float size = Fit(box.Size(), largest > 0.0f ? std::min(largest, _style.Size) : _style.Size, paragraph);

    TextLayout layout{.FontSize = size,
                      .LineCount = static_cast<int>(paragraph.Lines.size()),
                      .Fits = _items.empty() || Fits(paragraph, box.Size() / size)};
    // With y up, half of the spare room lies above centred text: 60 pixels in a box of 100 start
    // 20 below its top. Text that is too tall makes the room negative and sticks out on both
    // sides.
    float top = box.Max.y - (box.Size().y - paragraph.Extent.y * size) * LeadingShare(_style.Vertical);
    for (const Line& line : paragraph.Lines) {
        const float em = line.Scale * size;
        // Puts the baseline below the middle of the line by Midline: at a line height of 1.2 and
        // an em of 20 it lies (0.6 + 0.365) * 20 = 19.3 below the top.
        Vec2 pen(box.Min.x + (box.Size().x - line.Width * size) * LeadingShare(_style.Align),
                 top - (_style.LineHeight / 2.0f + TextLayout::Midline) * em);
        for (std::size_t i = line.Begin; i < line.End; ++i) {
            const Item& item = _items[i];
            // Blanks and control characters are not drawn, but their advance still moves the pen.
            if (item.Picture || (item.Typeface && !IsBreakingSpace(item.Character)))
                layout.Symbols.push_back({item, pen + item.Offset * size, item.Scale * size});
            pen.x += item.Advance * size;
        }
        layout.End = pen;
        top -= _style.LineHeight * em;
    }
    return layout;
}

// Adds items until one overflows, then goes back to the last good break and starts the next line
// there. With items one em wide, "ab cd" in 4 ems overflows at "d" and returns to index 3, giving
// "ab " and "cd". Breaks are not reset for a new line; one at or before begin simply no longer
// counts.
ShapedText::Paragraph ShapedText::BreakLines(float widthInEms) const {
    Paragraph paragraph;
    // The last places on the line where it may end between words, and where it may end at all.
    std::size_t begin = 0, wordBreak = 0, lastBreak = 0;
    float width = 0.0f;
    for (std::size_t i = 0; i < _items.size();) {
        const Item& item = _items[i];
        const LineBreak kind = i > begin ? BreakBefore(_characters, i) : LineBreak::None;
        if (kind != LineBreak::None)
            lastBreak = i;
        if (kind == LineBreak::BetweenWords)
            wordBreak = i;
        width += item.Advance;
        // Blanks may hang over the edge, and the first item of a line never overflows, so each
        // line takes at least one item.
        const bool overflows =
            _style.Wrap && i > begin && !IsBreakingSpace(item.Character) && width > widthInEms + Tolerance;
        // Now past the item, so a newline stays at the end of the line that it closes.
        ++i;
        if (item.Character != U'\n') {
            // A line that must keep its words whole runs on to its first place between words.
            if (!overflows || (!_style.WrapWithinWords && wordBreak <= begin))
                continue;
            paragraph.SplitsWord |= lastBreak <= begin;
            // With no break on the line, i - 1 cuts just before the item that overflowed.
            i = wordBreak > begin ? wordBreak : lastBreak > begin ? lastBreak : i - 1;
        }
        paragraph.Lines.push_back(MakeLine(begin, i));
        begin = i;
        width = 0.0f;
    }
    // Pushed even when empty, so an empty text has one line and a final newline opens another.
    paragraph.Lines.push_back(MakeLine(begin, _items.size()));

    for (const Line& line : paragraph.Lines)
        paragraph.Extent = {std::max(paragraph.Extent.x, line.Width),
                            paragraph.Extent.y + line.Scale * _style.LineHeight};
    return paragraph;
}

ShapedText::Line ShapedText::MakeLine(std::size_t begin, std::size_t end) const {
    // An empty line counts at full scale. Any other starts from 0, so that a line of only small
    // text becomes lower.
    Line line{begin, end, 0.0f, begin < end ? 0.0f : 1.0f};
    float pen = 0.0f;
    for (std::size_t i = begin; i < end; ++i) {
        pen += _items[i].Advance;
        // The width ends at the last visible item: blanks before it count, trailing ones do not.
        if (_items[i].Advance > 0.0f && !IsBreakingSpace(_items[i].Character))
            line.Width = pen;
        line.Scale = std::max(line.Scale, _items[i].Scale);
    }
    return line;
}

// Two lines at a line height of 1.2 need 2.4 - 0.2 = 2.2 ems of height. A split word fails at any
// extent, which makes Fit go on shrinking.
bool ShapedText::Fits(const Paragraph& paragraph, Vec2 boxInEms) const {
    // The leading above the first line and below the last holds no ink.
    const float inkHeight = paragraph.Extent.y - (_style.LineHeight - 1.0f);
    return !paragraph.SplitsWord && paragraph.Extent.x <= boxInEms.x + Tolerance && inkHeight <= boxInEms.y + Tolerance;
}

} // namespace Ember

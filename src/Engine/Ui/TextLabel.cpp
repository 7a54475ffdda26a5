/*
 * Draws a text in coats, first shadow, then outline, then letters, and its inline sprites last.
 * Work is cached in two stages: Shaped depends on the text and style, LayoutIn also on the area
 * and the largest size. A change drops the earliest stage it touches, and the next use rebuilds
 * from there, even within const calls such as Draw.
 */
#include "Engine/Ui/TextLabel.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Painter.h"
#include "Engine/Ui/UiSystem.h"

namespace Ember {
namespace {

/// One pass over the glyphs of a text: its shadow, its outline or the letters themselves.
struct Coat {
    Color Tint;
    float Widening = 0.0f; // ems, like the offset
    Vec2 Offset{0.0f};
    // Set for the letters only, so that colours in the markup leave shadow and outline alone.
    bool TakesMarkup = false;
};

void DrawGlyphs(Painter& painter, const TextLayout& layout, GlyphAtlas& atlas, const Coat& coat, float alpha) {
    const GlyphPage* page = nullptr;
    for (const PlacedSymbol& symbol : layout.Symbols) {
        if (!symbol.Typeface)
            continue;
        const AtlasGlyph& glyph = atlas.Get(*symbol.Typeface, symbol.Glyph);
        if (!glyph.Page)
            continue;
        // A flush draws with a single page, so the waiting quads must go out with the old page
        // before a glyph from another is added.
        if (page && glyph.Page != page)
            painter.Flush({.Glyphs = page});
        page = glyph.Page;

        const Color tint = coat.TakesMarkup ? symbol.Tint.value_or(coat.Tint) : coat.Tint;
        const Vec2 pen = symbol.Pen + coat.Offset * symbol.Size;
        painter.AddQuad({pen + glyph.Min * symbol.Size, pen + glyph.Max * symbol.Size}, {glyph.UvMin, glyph.UvMax},
                        tint.WithAlpha(tint.A * alpha), GlyphAtlas::EdgeFor(coat.Widening));
    }
    // If no glyph was drawn, `page` is null, but then no triangles wait either and the flush draws
    // nothing.
    painter.Flush({.Glyphs = page});
}

void DrawSprites(Painter& painter, const TextLayout& layout, float alpha) {
    for (const PlacedSymbol& symbol : layout.Symbols) {
        if (!symbol.Picture)
            continue;
        const Vec2 half(TextLayout::SpriteSize * symbol.Size / 2.0f);
        const Vec2 center = symbol.Pen + Vec2(half.x, TextLayout::Midline * symbol.Size);
        // White keeps the picture's own colours; of the label's tint only the alpha counts.
        painter.AddQuad({center - half, center + half}, {{0.0f, 1.0f}, {1.0f, 0.0f}}, {1.0f, 1.0f, 1.0f, alpha});
        // Each sprite may have a different picture, so each gets its own flush.
        painter.Flush({.Picture = symbol.Picture->Picture.get()});
    }
}

} // namespace

TextLabel::TextLabel(Node& node, std::string text, TextStyle style, Color tint)
    : Graphic(node), _text(std::move(text)), _style(std::move(style)) {
    Tint = tint;
}

void TextLabel::SetText(std::string text) {
    if (text == _text)
        return;
    _text = std::move(text);
    _shaped.reset();
}

TextStyle& TextLabel::EditStyle() {
    // The cache is dropped before the caller writes. Use the reference at once: a change made
    // through it after the next shaping goes unnoticed.
    _shaped.reset();
    return _style;
}

void TextLabel::Draw(Painter& painter) const {
    if (_text.empty() || Tint.A <= 0.0f)
        return;
    FontRegistry& fonts = GetWorld().System<UiSystem>().Fonts();
    const FontMaterial* material = _style.Material.empty() ? nullptr : fonts.FindMaterial(_style.Material);
    const TextEffects& effects = material ? material->Effects : _style.Effects;
    const TextLayout& layout = LayoutIn(painter.Area());

    const auto draw = [&](const Coat& coat) { DrawGlyphs(painter, layout, fonts.Atlas(), coat, Tint.A); };
    // The shadow is widened by the outline's width so that it matches the outlined letters.
    if (effects.ShadowOffset != Vec2(0.0f))
        draw({effects.ShadowColor, effects.OutlineWidth, effects.ShadowOffset});
    if (effects.OutlineWidth > 0.0f)
        draw({effects.OutlineColor, effects.OutlineWidth});
    // DrawGlyphs multiplies by `Tint.A` itself; passing the tint with its alpha would apply it
    // twice, turning 0.5 into 0.25.
    draw({.Tint = Tint.WithAlpha(1.0f), .TakesMarkup = true});
    DrawSprites(painter, layout, Tint.A);
}

float TextLabel::FittingSize() const {
    // Comes before the test of `_fitting`, because reshaping clears it.
    const ShapedText& shaped = Shaped();
    const Rect area = FrameOf(GetNode()).Area;
    if (!_fitting || _fitting->first != area)
        _fitting.emplace(area, shaped.FittingSize(area));
    return _fitting->second;
}

void TextLabel::SetLargestSize(float size) {
    if (size == _largestSize)
        return;
    _largestSize = size;
    // The size limit matters only to the arrangement, so the shaped text and the fitting size
    // stay.
    _laidOutIn.reset();
}

const ShapedText& TextLabel::Shaped() const {
    if (!_shaped) {
        _shaped.emplace(_text, _style, GetWorld().System<UiSystem>().Fonts());
        _laidOutIn.reset();
        _fitting.reset();
    }
    return *_shaped;
}

const TextLayout& TextLabel::LayoutIn(const Rect& area) const {
    // Must come first: reshaping resets `_laidOutIn`, which forces a new arrangement even in an
    // unchanged area.
    const ShapedText& shaped = Shaped();
    if (_laidOutIn != area) {
        _layout = shaped.Arrange(area, _largestSize);
        _laidOutIn = area;
    }
    return _layout;
}

} // namespace Ember

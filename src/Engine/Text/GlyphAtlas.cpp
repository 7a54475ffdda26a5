/*
 * Turns glyph bitmaps into distance fields packed on shared pages, once for each pair of font and
 * glyph. Get answers from its map or has Add rasterise the glyph, measure distances, take a cell
 * and write the texels. Neither the deque of pages nor the map of glyphs moves its elements as it
 * grows, so the pointers and references handed out stay valid.
 */
#include "Engine/Text/GlyphAtlas.h"

#include "Engine/Text/DistanceField.h"
#include "Engine/Text/Font.h"

#include <algorithm>
#include <cmath>

namespace Ember {
namespace {

// Glyphs are measured at twice the stored size, which keeps thin strokes and corners true.
constexpr int Oversampling = 2;
constexpr int Margin = static_cast<int>(GlyphPage::Spread) * Oversampling;

} // namespace

// The contour itself is stored as 0.5, and the floor of 0.1 is reached at a widening of 0.8 of
// Spread.
float GlyphAtlas::EdgeFor(float ems) {
    // The last of the range is left for smoothing the edge.
    return std::max(0.5f - ems * TexelsPerEm / (2.0f * GlyphPage::Spread), 0.1f);
}

const AtlasGlyph& GlyphAtlas::Get(const Font& font, std::uint32_t glyph) {
    const std::pair key(&font, glyph);
    const auto found = _glyphs.find(key);
    return found != _glyphs.end() ? found->second : _glyphs.emplace(key, Add(font, glyph)).first->second;
}

AtlasGlyph GlyphAtlas::Add(const Font& font, std::uint32_t glyph) {
    const GlyphBitmap bitmap = font.Rasterize(glyph, TexelsPerEm * Oversampling);
    // Rounds up to whole texels: with the margins, 30 pixels need 15 + Margin and 31 need 16 +
    // Margin.
    const glm::ivec2 size = (glm::ivec2(bitmap.Width, bitmap.Height) + 2 * Margin + 1) / Oversampling;
    // Blanks and oversized glyphs leave before Allocate, which relies on a cell fitting an empty
    // page.
    if (bitmap.Coverage.empty() || std::max(size.x, size.y) > GlyphPage::Size)
        return {};

    const int width = size.x * Oversampling;
    const std::vector<float> distances = SignedDistances(bitmap, width, size.y * Oversampling, Margin);
    const glm::ivec2 cell = Allocate(size);
    // Taken only after Allocate, which may have added this page.
    GlyphPage& page = _pages.back();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The top left of the 2 x 2 pixels behind a texel: at width 40, texel (3, 1) starts at
            // 86, which is row 2, column 6.
            const float* block = &distances[(y * width + x) * Oversampling];
            const float distance = (block[0] + block[1] + block[width] + block[width + 1]) / 4.0f;
            // Distances of -Margin, 0 and Margin pixels end up as the texels 0, 128 and 255.
            const float value = std::clamp(0.5f + distance / (2.0f * Margin), 0.0f, 1.0f);
            page.Texels[(cell.y + y) * GlyphPage::Size + cell.x + x] =
                static_cast<std::uint8_t>(std::lround(value * 255.0f));
        }
    }
    ++page.Revision;

    const Vec2 topLeft = Vec2(bitmap.Left - Margin, bitmap.Top + Margin) / float{TexelsPerEm * Oversampling};
    const Vec2 extent = Vec2(size) / float{TexelsPerEm};
    return {.Page = &page,
            .Min = {topLeft.x, topLeft.y - extent.y},
            .Max = {topLeft.x + extent.x, topLeft.y},
            .UvMin = Vec2(cell.x, cell.y + size.y) / float{GlyphPage::Size},
            .UvMax = Vec2(cell.x + size.x, cell.y) / float{GlyphPage::Size}};
}

glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
    // Cells fill rows from left to right. The row test comes first, because the row it opens may
    // no longer fit the page.
    if (_cursor.x + size.x > GlyphPage::Size) {
        _cursor = {0, _cursor.y + _rowHeight};
        _rowHeight = 0;
    }
    if (_pages.empty() || _cursor.y + size.y > GlyphPage::Size) {
        _pages.emplace_back();
        _cursor = {0, 0};
        _rowHeight = 0;
    }
    const glm::ivec2 cell = _cursor;
    _cursor.x += size.x;
    _rowHeight = std::max(_rowHeight, size.y);
    return cell;
}

} // namespace Ember

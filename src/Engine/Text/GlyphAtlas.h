#pragma once

#include "Engine/Render/DrawList.h"

#include <cstdint>
#include <deque>
#include <map>
#include <utility>

namespace Ember {

class Font;

struct AtlasGlyph {
    const GlyphPage* Page = nullptr; // none for a blank
    Vec2 Min, Max;                   // of its quad, in ems from the pen position
    Vec2 UvMin, UvMax;               // at Min and Max
};

/// The glyphs drawn so far, as distance fields: one picture serves every size and outline.
class GlyphAtlas {
public:
    static constexpr int TexelsPerEm = 56;

    /// The stored distance at which a glyph ends once it is widened by `ems` on every side.
    static float EdgeFor(float ems);

    /// Rasterises the glyph on first use. The font must outlive the atlas.
    const AtlasGlyph& Get(const Font& font, std::uint32_t glyph);

private:
    AtlasGlyph Add(const Font& font, std::uint32_t glyph);
    /// The top left of a free cell on the last page.
    glm::ivec2 Allocate(glm::ivec2 size);

    std::deque<GlyphPage> _pages;
    std::map<std::pair<const Font*, std::uint32_t>, AtlasGlyph> _glyphs;
    glm::ivec2 _cursor{0};
    int _rowHeight = 0;
};

} // namespace Ember

#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ember {

/// One glyph of a shaped run. Lengths are in ems.
struct ShapedGlyph {
    std::uint32_t Id = 0;
    std::uint32_t Character = 0; // index of the first character that it stands for
    float Advance = 0.0f, OffsetX = 0.0f, OffsetY = 0.0f;
};

struct GlyphBitmap {
    int Width = 0, Height = 0;
    int Left = 0, Top = 0;              // of the top left pixel, from the pen position with y up
    std::vector<std::uint8_t> Coverage; // rows from the top
};

/// A typeface. Its file is opened on first use, and nothing is rasterised for measuring.
class Font {
public:
    Font(std::string name, std::filesystem::path file);
    ~Font();

    const std::string& Name() const { return _name; }

    bool Has(char32_t character) const;
    /// Shapes left-to-right text, with kerning and combining marks.
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;
    GlyphBitmap Rasterize(std::uint32_t glyph, int pixelsPerEm) const;

private:
    class Shaper;
    class Rasterizer;

    const Shaper& GetShaper() const;

    std::string _name;
    std::filesystem::path _file;
    mutable std::unique_ptr<Shaper> _shaper;
    mutable std::unique_ptr<Rasterizer> _rasterizer;
};

} // namespace Ember

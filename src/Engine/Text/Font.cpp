/*
 * Reads one font file through two libraries: HarfBuzz turns text into glyph numbers with advances
 * in ems, and FreeType turns a glyph number into a coverage bitmap. Each half is created by the
 * first call that needs it and then kept, so measuring text never starts FreeType. If opening
 * throws, the pointer stays empty and the next call tries again. The const methods fill mutable
 * members without a lock, so calls on one font must not overlap.
 */
#include "Engine/Text/Font.h"

#include <freetype/freetype.h>
#include <hb.h>

#include <algorithm>
#include <stdexcept>

namespace Ember {
namespace {

template <auto Destroy>
struct Destroyer {
    void operator()(auto* object) const { Destroy(object); }
};

template <class T, auto Destroy>
using Owned = std::unique_ptr<T, Destroyer<Destroy>>;

std::runtime_error Unreadable(const std::filesystem::path& file) {
    return std::runtime_error("Cannot read the font " + file.string());
}

} // namespace

class Font::Shaper {
public:
    explicit Shaper(const std::filesystem::path& file) {
        // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so both
        // local handles may go at the end of the constructor.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
        // A file that cannot be opened yields an empty blob rather than an error, and its face has
        // no glyphs, so this count is the test for failure.
        if (hb_face_get_glyph_count(face.get()) == 0)
            throw Unreadable(file);
        _font.reset(hb_font_create(face.get()));
        _unitsPerEm = static_cast<float>(hb_face_get_upem(face.get()));
    }

    bool Has(char32_t character) const {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(_font.get(), character, &glyph) != 0;
    }

    std::vector<ShapedGlyph> Shape(std::u32string_view text) const {
        const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
        // The index goes in as the cluster and comes back with the glyphs, which ties them to
        // their characters even where several characters became one glyph.
        for (unsigned i = 0; i < text.size(); ++i)
            hb_buffer_add(buffer.get(), text[i], i);
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        // Fills in only what is still unset, here script and language, so the direction has to be
        // set before it.
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(_font.get(), buffer.get(), nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
        // A new font is scaled to its units per em, so this division gives ems: 512 units of 2048
        // are 0.25.
        const auto ems = [this](hb_position_t units) { return static_cast<float>(units) / _unitsPerEm; };
        std::vector<ShapedGlyph> glyphs(count);
        for (unsigned i = 0; i < count; ++i)
            glyphs[i] = {infos[i].codepoint, infos[i].cluster, ems(positions[i].x_advance), ems(positions[i].x_offset),
                         ems(positions[i].y_offset)};
        return glyphs;
    }

private:
    Owned<hb_font_t, hb_font_destroy> _font;
    float _unitsPerEm = 1.0f;
};

class Font::Rasterizer {
public:
    explicit Rasterizer(const std::filesystem::path& file) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0)
            throw Unreadable(file);
        // Owned before the face is opened, so that a throw below still releases the library.
        _library.reset(library);
        if (FT_New_Face(library, file.c_str(), 0, &_face) != 0)
            throw Unreadable(file);
    }

    GlyphBitmap Rasterize(std::uint32_t glyph, int pixelsPerEm) {
        FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(pixelsPerEm));
        // A failed load gives an empty bitmap, which the atlas treats as a blank glyph.
        if (FT_Load_Glyph(_face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
            return {};

        const FT_Bitmap& source = _face->glyph->bitmap;
        GlyphBitmap bitmap{static_cast<int>(source.width),
                           static_cast<int>(source.rows),
                           _face->glyph->bitmap_left,
                           _face->glyph->bitmap_top,
                           {}};
        for (std::ptrdiff_t y = 0; y < bitmap.Height; ++y) {
            // The pitch is the step between rows in bytes and may exceed the width, so rows are
            // copied one by one, without padding.
            const unsigned char* row = source.buffer + y * source.pitch;
            bitmap.Coverage.insert(bitmap.Coverage.end(), row, row + bitmap.Width);
        }
        return bitmap;
    }

private:
    Owned<FT_LibraryRec_, FT_Done_FreeType> _library;
    FT_Face _face = nullptr; // owned by the library
};

Font::Font(std::string name, std::filesystem::path file) : _name(std::move(name)), _file(std::move(file)) {}

Font::~Font() = default;

bool Font::Has(char32_t character) const {
    return GetShaper().Has(character);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
    return GetShaper().Shape(text);
}

GlyphBitmap Font::Rasterize(std::uint32_t glyph, int pixelsPerEm) const {
    if (!_rasterizer)
        _rasterizer = std::make_unique<Rasterizer>(_file);
    return _rasterizer->Rasterize(glyph, pixelsPerEm);
}

const Font::Shaper& Font::GetShaper() const {
    if (!_shaper)
        _shaper = std::make_unique<Shaper>(_file);
    return *_shaper;
}

} // namespace Ember

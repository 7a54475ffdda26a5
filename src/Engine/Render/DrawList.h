#pragma once

#include "Engine/Base/Math.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Ember {

class Texture;

/// A square sheet of glyphs as signed distances, one byte a texel, row 0 at v = 0. It fills up as text is drawn.
struct GlyphPage {
    static constexpr int Size = 1024;
    /// Texels between the glyph's contour (value 0.5) and the farthest distance stored on either side (0 and 1).
    static constexpr float Spread = 12.0f;

    std::vector<std::uint8_t> Texels = std::vector<std::uint8_t>(Size * Size);
    std::uint32_t Revision = 0; // grows whenever a glyph is added, so that the renderer uploads the page again
};

struct DrawVertex {
    Vec3 Position;                    // screen pixels from the bottom left, or world units for a world canvas
    Vec2 Uv;                          // (0, 0) is the first texel of the picture, its top left
    std::array<std::uint8_t, 4> Tint; // RGBA, straight alpha
    /// Pictures: 0 is full colour and 1 is grey. Glyphs: the stored distance at which the shape ends, 0.5 for the
    /// glyph itself and less for its outline.
    float Effect = 0.0f;
};

enum class BlendMode { Alpha, Additive };

/// What the triangles of one draw call share. With neither a picture nor glyphs they are plain tint.
struct DrawState {
    const Texture* Picture = nullptr;
    const GlyphPage* Glyphs = nullptr;
    BlendMode Blend = BlendMode::Alpha;
    std::optional<Rect> Clip; // screen pixels from the bottom left

    bool operator==(const DrawState&) const = default;
};

struct DrawBatch {
    DrawState State;
    std::vector<std::uint32_t> Indices; // into the list's vertices, three a triangle, in either winding
    Vec2 Min, Max;                      // bounds of the triangles
};

/// Blended triangles in painter's order: canvases fill the list and the renderer draws its batches one by one.
class DrawList {
public:
    enum class Space { Screen, World };

    explicit DrawList(Space space = Space::Screen) : _space(space) {}

    /// Empties the list and keeps its memory.
    void Clear();

    /// `indices` count from the first of `vertices`.
    void AddTriangles(const DrawState& state, std::span<const DrawVertex> vertices,
                      std::span<const std::uint32_t> indices);
    /// Four vertices a quad, in order around it.
    void AddQuads(const DrawState& state, std::span<const DrawVertex> vertices);

    std::span<const DrawVertex> Vertices() const { return _vertices; }
    std::span<const DrawBatch> Batches() const { return {_batches.data(), _batchCount}; }

private:
    DrawBatch& BatchFor(const DrawState& state, std::span<const DrawVertex> vertices);

    Space _space;
    std::vector<DrawVertex> _vertices;
    std::vector<DrawBatch> _batches; // those beyond _batchCount are spare
    std::size_t _batchCount = 0;
};

} // namespace Ember

#pragma once

#include "Engine/Render/Detail/GlObjects.h"
#include "Engine/Render/Detail/UploadCache.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/FrameStats.h"
#include "Engine/Render/Texture.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace Ember::Gl {

/// Draws the pictures and glyphs of a draw list over whatever is there.
class CanvasPass {
public:
    CanvasPass();

    /// `origin` is the pixel of the target from which the list's clip rectangles count.
    void Draw(const DrawList& list, const Mat4& viewProjection, glm::ivec2 origin, FrameStats& stats);

private:
    struct PictureTexture {
        explicit PictureTexture(const Texture& texture);

        Object Name{Object::Kind::Texture};
    };

    struct GlyphTexture {
        Object Name{Object::Kind::Texture};
        std::optional<std::uint32_t> Revision;
    };

    void UploadGeometry(const DrawList& list);
    void Apply(const DrawState& state, const Mat4& viewProjection, glm::ivec2 origin);
    void BindGlyphs(const GlyphPage& page);

    Program _plain;
    Program _picture;
    Program _glyphs;
    Object _layout{Object::Kind::VertexArray};
    Object _vertices{Object::Kind::Buffer};
    Object _indices{Object::Kind::Buffer};
    std::vector<std::uint32_t> _joinedIndices;
    UploadCache<Texture, PictureTexture> _pictures;
    std::unordered_map<const GlyphPage*, GlyphTexture> _glyphPages; // pages last as long as the game that is drawn
};

} // namespace Ember::Gl

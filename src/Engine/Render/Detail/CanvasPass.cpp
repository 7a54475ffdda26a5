/*
 * Draws a list of batches with one shared vertex buffer and one joined index buffer. Draw uploads
 * the geometry first, then sets program, texture, blending and clipping for each batch and draws
 * its stretch of the indices. Colours are premultiplied from the texels through to the blend
 * function, so normal and additive batches differ in a single blend factor. Textures for pictures
 * and glyph pages are made when a batch first needs them.
 */
#include "Engine/Render/Detail/CanvasPass.h"

#include "Engine/Base/Log.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace Ember::Gl {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aTint;
layout(location = 3) in float aEffect;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vTint;
out float vEffect;

void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vTint = vec4(aTint.rgb, 1.0) * aTint.a;
    vEffect = aEffect;
}
)";

// Compiled three ways: plain tint, picture, or glyph. For a picture vEffect is how far it turns
// grey; for a glyph it is the stored distance at which the edge lies. Dividing by the distance
// that one pixel covers makes that edge about a pixel wide at any scale.
constexpr std::string_view FragmentShader = R"(
uniform mediump sampler2D uTexture;
in vec2 vUv;
in vec4 vTint;
in float vEffect;
out vec4 oColour;

void main() {
    oColour = vTint;
#if defined(PICTURE)
    // The bias prefers the larger of two mip levels: a picture that is magnified looks soft.
    oColour *= texture(uTexture, vUv, -0.4);
    oColour.rgb = mix(oColour.rgb, vec3(dot(oColour.rgb, vec3(0.30, 0.59, 0.11))), vEffect);
#elif defined(DISTANCE_PER_UV)
    float distancePerPixel = max(length(dFdx(vUv)) * DISTANCE_PER_UV, 1e-4);
    oColour *= clamp((texture(uTexture, vUv).r - vEffect) / distancePerPixel + 0.5, 0.0, 1.0);
#endif
}
)";

// The locations and component counts must match the inputs of the vertex shader. The tint's bytes
// are normalised, so 255 arrives as 1.0.
constexpr Attribute VertexAttributes[] = {
    {0, 3, GL_FLOAT, offsetof(DrawVertex, Position)},
    {1, 2, GL_FLOAT, offsetof(DrawVertex, Uv)},
    {2, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, Tint), true},
    {3, 1, GL_FLOAT, offsetof(DrawVertex, Effect)},
};

/// Premultiplied, so that filtering never drags the colour of transparent texels into an edge.
Bitmap DecodePremultiplied(const Texture& texture) {
    try {
        Bitmap bitmap = texture.Decode();
        for (Bitmap::Pixel& pixel : bitmap.Pixels) {
            for (std::size_t channel = 0; channel < 3; ++channel) {
                // Adding 127 rounds to the nearest value: 100 at alpha 129 gives 13027 / 255 = 51,
                // where plain division would give 50.
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
            }
        }
        return bitmap;
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        // A picture that cannot be decoded becomes one transparent texel, so the frame goes on and
        // nothing shows in its place.
        return {1, 1, {Bitmap::Pixel{}}};
    }
}

} // namespace

CanvasPass::PictureTexture::PictureTexture(const Texture& texture) {
    const Bitmap bitmap = DecodePremultiplied(texture);
    glBindTexture(GL_TEXTURE_2D, Name);
    SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.Width, bitmap.Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.Pixels.data());
    // The minifying filter reads mip levels, and without them the texture would be incomplete and
    // sample as black.
    glGenerateMipmap(GL_TEXTURE_2D);
}

// DISTANCE_PER_UV turns a step in UV into a step in the stored distance: Size texels to a whole
// UV, 2 * Spread texels to the whole range of values. The fixed decimals make it a float literal,
// which GLSL ES needs here, as it does not convert integers.
CanvasPass::CanvasPass()
    : _plain(VertexShader, FragmentShader),
      _picture(VertexShader, FragmentShader, "#define PICTURE"),
      _glyphs(VertexShader, FragmentShader,
              fmt::format("#define DISTANCE_PER_UV {:.4f}", GlyphPage::Size / (2.0f * GlyphPage::Spread))) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    DescribeRecords(VertexAttributes, sizeof(DrawVertex));
}

void CanvasPass::Draw(const DrawList& list, const Mat4& viewProjection, glm::ivec2 origin, FrameStats& stats) {
    _pictures.DropDead();
    UploadGeometry(list);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);

    // Counts indices, while GL wants bytes. After a batch of 6 indices the next starts at byte 24;
    // if that one has 12, the total of 18 gives 6 triangles.
    std::size_t first = 0;
    for (const DrawBatch& batch : list.Batches()) {
        Apply(batch.State, viewProjection, origin);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.Indices.size()), GL_UNSIGNED_INT,
                       BufferOffset(first * sizeof(std::uint32_t)));
        first += batch.Indices.size();
    }
    // A scissor left on would also clip what is cleared or drawn after this pass.
    glDisable(GL_SCISSOR_TEST);

    stats.DrawCalls += list.Batches().size();
    stats.Triangles += first / 3;
}

void CanvasPass::UploadGeometry(const DrawList& list) {
    _joinedIndices.clear();
    for (const DrawBatch& batch : list.Batches()) {
        _joinedIndices.insert(_joinedIndices.end(), batch.Indices.begin(), batch.Indices.end());
    }
    // The element buffer binding is part of the vertex array, so the layout must be bound before
    // the indices are filled. The indices are joined unchanged: they count from the start of the
    // list's shared vertices, not from their batch.
    glBindVertexArray(_layout);
    Fill(GL_ARRAY_BUFFER, _vertices, std::as_bytes(list.Vertices()), GL_STREAM_DRAW);
    Fill(GL_ELEMENT_ARRAY_BUFFER, _indices, std::as_bytes(std::span(_joinedIndices)), GL_STREAM_DRAW);
}

void CanvasPass::Apply(const DrawState& state, const Mat4& viewProjection, glm::ivec2 origin) {
    if (state.Glyphs) {
        _glyphs.Use(viewProjection);
        BindGlyphs(*state.Glyphs);
    } else if (state.Picture) {
        _picture.Use(viewProjection);
        glBindTexture(GL_TEXTURE_2D, _pictures.Get(*state.Picture).Name);
    } else {
        _plain.Use(viewProjection);
    }
    // The source already carries its alpha, hence GL_ONE. Additive keeps all of what lies beneath;
    // otherwise the source's alpha covers it.
    glBlendFunc(GL_ONE, state.Blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);

    if (state.Clip) {
        const glm::ivec2 min(glm::round(state.Clip->Min));
        // Rounding the edges and not the size lets neighbouring clips meet without a gap: 10.4 to
        // 20.6 becomes 10 to 21, 11 pixels. An inverted clip is held at size 0, which hides the
        // batch, since GL rejects a negative size.
        const glm::ivec2 size = glm::max(glm::ivec2(glm::round(state.Clip->Max)) - min, 0);
        glEnable(GL_SCISSOR_TEST);
        glScissor(origin.x + min.x, origin.y + min.y, size.x, size.y);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void CanvasPass::BindGlyphs(const GlyphPage& page) {
    GlyphTexture& texture = _glyphPages[&page];
    glBindTexture(GL_TEXTURE_2D, texture.Name);
    // A new entry has no revision, which equals no number, so the first use uploads too. After
    // that the texels are sent again only when the page's revision changes.
    if (texture.Revision != page.Revision) {
        texture.Revision = page.Revision;
        SetSampling(GL_LINEAR, GL_LINEAR);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, GlyphPage::Size, GlyphPage::Size, 0, GL_RED, GL_UNSIGNED_BYTE,
                     page.Texels.data());
    }
}

} // namespace Ember::Gl

/*
 * Owns the off-screen framebuffers of the scene and the pass that copies the result to the window.
 * Begin binds and clears the target, the caller draws, and Present resolves the samples, if there
 * are any, and draws _picture as two triangles. _samples picks the path: above zero the scene goes
 * into multisampled renderbuffers first, at zero it goes straight into _picture and the fragment
 * shader smooths it. Present blits from the framebuffer that Begin bound, so no other read
 * framebuffer may be bound between the two.
 */
#include "Engine/Render/Detail/SceneTarget.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace Ember::Gl {
namespace {

constexpr int GpuSamples = 4; // the least that every OpenGL ES 3 device has

// Needs no vertex buffer: vertices 0 to 3 give the corners (0, 0), (1, 0), (0, 1) and (1, 1), a
// strip that covers the viewport.
constexpr std::string_view VertexShader = R"(
out vec2 vUv;

void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With dark on the left and bright on the right, rising is 1 and falling is -1, so edge is (0,
// -2), which runs along the border. The 0.04 prevents a division by zero on flat colour and
// shortens the step where the contrast is faint.
constexpr std::string_view FragmentShader = R"(
uniform mediump sampler2D uScene;
in vec2 vUv;
out vec4 oColour;

vec3 At(vec2 uv) {
    return texture(uScene, uv).rgb;
}

float Brightness(vec2 uv) {
    return dot(At(uv), vec3(0.35, 0.55, 0.10));
}

void main() {
#ifdef BLUR_EDGES
    // Four corners give the slope of the brightness. Two samples at right angles to it average along the edge,
    // which melts its steps and leaves it as sharp across as it was.
    vec2 pixel = 1.0 / vec2(textureSize(uScene, 0));
    vec2 corner = 0.5 * pixel;
    float rising = Brightness(vUv + corner) - Brightness(vUv - corner);
    corner.x = -corner.x;
    float falling = Brightness(vUv + corner) - Brightness(vUv - corner);
    vec2 edge = vec2(rising + falling, falling - rising);
    vec2 along = edge / (length(edge) + 0.04) * 0.8 * pixel;
    oColour = vec4(0.5 * (At(vUv + along) + At(vUv - along)), 1.0);
#else
    oColour = vec4(At(vUv), 1.0);
#endif
}
)";

bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void Attach(const Object& buffer, GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace

// _samples has to be declared before _present, whose shader variant depends on it.
SceneTarget::SceneTarget(glm::ivec2 size)
    : _size(size),
      _samples(IsSoftwareRenderer() ? 0 : GpuSamples),
      _present(VertexShader, FragmentShader, _samples == 0 ? "#define BLUR_EDGES" : "") {
    glBindTexture(GL_TEXTURE_2D, _picture);
    SetSampling(GL_LINEAR, GL_LINEAR);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _pictureTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);

    if (_samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, _sampledTarget);
        Attach(_sampledColour, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, _samples);
    }
    // Goes to whichever framebuffer was bound last. Its sample count has to match the colour
    // attachment, or the framebuffer is incomplete.
    Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, _samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics driver cannot draw a picture of the window's size");
    }
}

void SceneTarget::Begin(const Color& background) const {
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 0 ? _sampledTarget : _pictureTarget);
    glViewport(0, 0, _size.x, _size.y);
    glClearColor(background.R, background.G, background.B, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void SceneTarget::Present(glm::ivec2 origin, FrameStats& stats) const {
    if (_samples > 0) {
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _pictureTarget);
        // Resolves the samples into _picture. A multisampled source cannot be scaled, so both
        // rectangles are the same.
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(origin.x, origin.y, _size.x, _size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    _present.Use();
    glBindTexture(GL_TEXTURE_2D, _picture);
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);

    ++stats.DrawCalls;
    stats.Triangles += 2;
}

} // namespace Ember::Gl

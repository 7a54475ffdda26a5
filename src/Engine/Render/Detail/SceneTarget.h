#pragma once

#include "Engine/Render/Detail/GlObjects.h"
#include "Engine/Render/FrameStats.h"

namespace Ember::Gl {

/// The off-screen picture that the 3D scene is drawn into, so that its edges can be smoothed on the way to the window.
/// A GPU multisamples. A software renderer would pay for every sample, and blurs along the edges instead.
class SceneTarget {
public:
    explicit SceneTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }
    /// Makes this the target of drawing, cleared.
    void Begin(const Color& background) const;
    /// Puts the picture into the window, which is the target from then on.
    void Present(glm::ivec2 origin, FrameStats& stats) const;

private:
    glm::ivec2 _size;
    int _samples;
    Program _present;
    Object _noVertices{Object::Kind::VertexArray};
    Object _picture{Object::Kind::Texture};
    Object _pictureTarget{Object::Kind::Framebuffer};
    Object _depth{Object::Kind::Renderbuffer};
    Object _sampledColour{Object::Kind::Renderbuffer};
    Object _sampledTarget{Object::Kind::Framebuffer};
};

} // namespace Ember::Gl

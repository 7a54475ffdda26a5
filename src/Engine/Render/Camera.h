#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Render/Layer.h"
#include "Engine/Scene/Collider.h"
#include "Engine/Scene/Component.h"

namespace Ember {

/// Looks along its node's z axis and fills the screen.
class Camera : public Component {
public:
    /// A narrower screen shows more above and below, so that nothing composed for this shape is cut off at the sides.
    static constexpr float ReferenceAspect = 9.0f / 20.0f;

    using Component::Component;

    bool IsOrthographic = false;
    float FieldOfView = 40.0f;     // degrees, from top to bottom
    float OrthographicSize = 5.0f; // half the height shown
    float Near = 2.0f;
    float Far = 300.0f;
    LayerMask CullingMask = AllLayers;
    Color Background = Color::Black();

    bool Draws(int layer) const { return (CullingMask & MaskOf(layer)) != 0; }
    void SetDraws(int layer, bool draws);

    Mat4 ViewProjection() const;
    /// Screen pixels from the bottom left, and the distance ahead of the camera as z.
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ScreenToWorld(Vec3 pixelsAndDistance) const;
    Ray ScreenPointToRay(Vec2 pixels) const;

private:
    /// Half of what the screen shows at a distance, in world units.
    Vec2 HalfExtent(float distance) const;
};

} // namespace Ember

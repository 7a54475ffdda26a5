/*
 * Turns a node's place and the screen's shape into a projection matrix, and converts points
 * between screen and world. HalfExtent sets the visible size for all of these, so drawing and
 * picking agree on the framing.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Render/Screen.h"

#include <cmath>

namespace Ember {

void Camera::SetDraws(int layer, bool draws) {
    CullingMask = draws ? CullingMask | MaskOf(layer) : CullingMask & ~MaskOf(layer);
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtent(Near);
    const Mat4 projection = IsOrthographic ? glm::ortho(-half.x, half.x, -half.y, half.y, Near, Far)
                                           : glm::frustum(-half.x, half.x, -half.y, half.y, Near, Far);
    return projection * glm::inverse(GetNode().WorldMatrix());
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = glm::conjugate(GetNode().Rotation()) * (point - GetNode().Position());
    // In perspective a point level with the camera would divide by zero, so the near distance
    // stands in for it.
    const Vec2 share = Vec2(seen) / HalfExtent(seen.z == 0.0f ? Near : seen.z) * 0.5f + 0.5f;
    return {share * GetWorld().System<Screen>().Size, seen.z};
}

Vec3 Camera::ScreenToWorld(Vec3 pixelsAndDistance) const {
    const Vec2 offset = Vec2(pixelsAndDistance) / GetWorld().System<Screen>().Size * 2.0f - 1.0f;
    const float distance = pixelsAndDistance.z;
    return GetNode().Position() + GetNode().Rotation() * Vec3(offset * HalfExtent(distance), distance);
}

Ray Camera::ScreenPointToRay(Vec2 pixels) const {
    const Vec3 origin = ScreenToWorld({pixels, Near});
    return {origin, glm::normalize(ScreenToWorld({pixels, Far}) - origin)};
}

Vec2 Camera::HalfExtent(float distance) const {
    const float aspect = GetWorld().System<Screen>().Aspect();
    const float height = IsOrthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2.0f);
    // With an OrthographicSize of 5 and an aspect of 0.36 the factor is 0.45 / 0.36 = 1.25: half
    // the height grows to 6.25, and half the width stays at 2.25, as at the reference shape.
    return Vec2(aspect, 1.0f) * height * std::max(1.0f, ReferenceAspect / aspect);
}

} // namespace Ember

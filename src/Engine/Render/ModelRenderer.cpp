/*
 * Queues a model at its node's world matrix, and a blended spot on the ground as its shadow when
 * the radius asks for one. The visibility test comes first and drops both together.
 */
#include "Engine/Render/ModelRenderer.h"

#include "Engine/Animation/Animator.h"

namespace Ember {
namespace {

constexpr float PoseReach = 1.5f; // how far beyond its resting radius a clip may swing a model
constexpr Color ShadowColour = Color::Hex(0x14240F, 0.42f);
constexpr Vec3 ShadowOffset{0.3f, 0.0f, 0.2f}; // away from the sun, in radii
constexpr float ShadowHeight = 0.07f;

} // namespace

// The longest transformed axis scales the radius, so an unevenly scaled model is never
// underestimated.
bool ModelRenderer::IsSeenBy(const RenderQueue& queue) const {
    const Mat4& transform = GetNode().WorldMatrix();
    const float scale = std::max({glm::length(transform[0]), glm::length(transform[1]), glm::length(transform[2])});
    const float radius = _model->Radius() * scale;
    const Vec3 origin = transform[3];
    // Skips a model that lies wholly below y = 0: with a radius of 1, an origin at -1.2 is buried
    // and one at -0.8 is not.
    const bool isBuried = origin.y < -radius;
    return !isBuried && queue.IsInView(origin, radius * PoseReach);
}

void ModelRenderer::Draw(RenderQueue& queue) const {
    if (!IsSeenBy(queue))
        return;
    queue.Add(*_model, GetNode().WorldMatrix(), Look, Poser ? Poser->Pose() : std::span<const Mat4>());
    if (ShadowRadius > 0.0f)
        DrawShadow(queue);
}

void ModelRenderer::DrawShadow(RenderQueue& queue) const {
    const Vec3 position = GetNode().Position();
    // The shadow fades as the node sinks: full at y = 0 or higher, half at -0.25, and gone at
    // -0.5, where the queue drops it for its zero alpha.
    const float aboveGround = Clamp01(1.0f + 2.0f * position.y);
    Vec3 centre = position + ShadowOffset * ShadowRadius;
    centre.y = ShadowHeight;
    queue.Add(*Model::SoftSpot(), BonePose{.Position = centre, .Scale = Vec3(ShadowRadius)}.Matrix(),
              {.Tint = ShadowColour.WithAlpha(ShadowColour.A * aboveGround * Look.Tint.A), .Stage = DrawStage::Shadow});
}

} // namespace Ember

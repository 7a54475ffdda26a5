/*
 * Switches a model's animator on or off late in the frame, by testing the model against the
 * camera's present view.
 */
#include "Game/Unused/Views/SceneryViews.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ModelRenderer.h"

namespace Ember {

// Both components must already be on the node, since references to them are kept.
SkeletalCulling::SkeletalCulling(Node& node, Camera& camera)
    : Component(node), _camera(camera), _model(node.Get<ModelRenderer>()), _animation(node.Get<Animator>()) {}

void SkeletalCulling::OnLateUpdate(float) {
    RenderQueue view;
    view.Begin(_camera->ViewProjection(), _camera->GetNode().Rotation());
    _animation.SetEnabled(_model.IsSeenBy(view));
}

} // namespace Ember

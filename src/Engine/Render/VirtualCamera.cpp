/*
 * Chooses the virtual camera in charge at each step and writes its shot to the real camera. A
 * change of view starts a blend, which runs from the camera's state at that moment to the new
 * view's current shot.
 */
#include "Engine/Render/VirtualCamera.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"

namespace Ember {

CameraDirector::CameraDirector(Camera& camera) : _camera(camera) {}

void CameraDirector::OnAnimate(float deltaTime) {
    if (!_camera)
        return;
    // Starting with the view in charge, and replacing it only for a strictly higher priority,
    // keeps equals from taking over.
    VirtualCamera* best = _inCharge && _inCharge->IsLive() ? _inCharge.Get() : nullptr;
    for (VirtualCamera* view : _camera->GetWorld().System<Roster<VirtualCamera>>().Members) {
        if (!best || view->Priority > best->Priority)
            best = view;
    }
    if (!best)
        return;

    Node& node = _camera->GetNode();
    if (_inCharge != best) {
        // Taken from the real camera, so a change in the middle of a blend goes on without a jump.
        _blendStart = {node.Position(), node.Rotation(), _camera->FieldOfView};
        // `_inCharge` is still the view before here, so it must be replaced only afterwards.
        // Without one, the change is a cut.
        _blendLeft = _inCharge && _inCharge->BlendSeconds > 0.0f ? 1.0f : 0.0f;
        _inCharge = best;
    }
    // A step of 0.2 seconds takes a quarter off a blend of 0.8.
    _blendLeft = best->BlendSeconds > 0.0f ? std::max(0.0f, _blendLeft - deltaTime / best->BlendSeconds) : 0.0f;

    Shot shot = ShotOf(*best);
    if (IsBlending()) {
        const float share = glm::smoothstep(0.0f, 1.0f, 1.0f - _blendLeft);
        shot = {Lerp(_blendStart.Position, shot.Position, share),
                glm::slerp(_blendStart.Rotation, shot.Rotation, share),
                Lerp(_blendStart.FieldOfView, shot.FieldOfView, share)};
    }
    node.SetPosition(shot.Position);
    node.SetRotation(shot.Rotation);
    _camera->FieldOfView = shot.FieldOfView;
}

CameraDirector::Shot CameraDirector::ShotOf(const VirtualCamera& view) {
    // 0 at the reference aspect and 1 at 9:16. Halfway between, a widening of 1.2 turns 40 degrees
    // into 44.
    const float shortness =
        InverseLerp(Camera::ReferenceAspect, 9.0f / 16.0f, view.GetWorld().System<Screen>().Aspect());
    // About the view's own x axis, which points to the right: a positive turn brings its z axis down.
    const Quat tilt = glm::angleAxis(glm::radians(view.ShortScreenTilt * shortness), Vec3(1.0f, 0.0f, 0.0f));
    return {view.Follow ? view.Follow->Position() + view.FollowOffset : view.GetNode().Position(),
            view.GetNode().Rotation() * tilt, view.FieldOfView * Lerp(1.0f, view.ShortScreenWidening, shortness)};
}

} // namespace Ember

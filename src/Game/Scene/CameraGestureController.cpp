/*
 * Turns finger input into movement and zoom of the battle camera. Finger events only move a target
 * position; the late update then glides the camera's follow node towards it and applies the pinch.
 * The component around it ties this to the battle: gestures start shortly after a battle begins,
 * stop at its end, and the camera returns to its first position for a deployment.
 */
#include "Game/Scene/CameraGestureController.h"

#include "Core/Cameras/VirtualCameraManager.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/VirtualCamera.h"
#include "Game/Gameplay/Level/LevelData.h"

namespace Ember {
namespace {

constexpr float SecondsBeforeGestures = 0.5f;
constexpr float LeastPinch = 1e-6f;

} // namespace

BattleGestureController::BattleGestureController(const VirtualCameraManager& cameras, const Input& input,
                                                 const Config& config)
    : _mainCamera(cameras.MainCamera()), _battleCamera(cameras.BattleCamera()), _input(input), _config(config) {
    // A scale of 1 leaves the zoom as it is, so this only writes the matching field of view to the
    // camera.
    Zoom(1.0f);
}

void BattleGestureController::Enable() {
    // Drops earlier subscriptions, since enabling twice would otherwise count each finger movement
    // twice.
    Disable();
    // Without this the camera would glide off to the target left from the previous battle.
    _targetPosition = _battleCamera.Follow->Position();
    _isDragging = false;
    _wasPinching = false;
    _fingerEvents +=
        _input.FingerDown.Subscribe([this](const Finger&) { _isDragging |= _input.Fingers().size() == 1; });
    // Dragging lasts until no finger is left, so panning resumes when one of two fingers is lifted
    // after a pinch.
    _fingerEvents += _input.FingerUp.Subscribe([this](const Finger&) { _isDragging &= !_input.Fingers().empty(); });
    _fingerEvents += _input.FingerUpdate.Subscribe([this](const Finger& finger) { Pan(finger); });
}

void BattleGestureController::OnLateUpdate(float deltaTime) {
    if (_fingerEvents.IsEmpty())
        return;
    Node& target = *_battleCamera.Follow;
    // The step is capped by speed and time: a smoothing of 5 over 0.02 seconds moves the node by
    // at most 0.1 units.
    target.SetPosition(MoveTowards(target.Position(), _targetPosition, _config.MovementSmoothing * deltaTime));

    // A pinch counts from its second step: the first is only the fingers settling.
    const bool isPinching = std::abs(_input.PinchScale() - 1.0f) > LeastPinch;
    if (std::exchange(_wasPinching, isPinching) && isPinching)
        Zoom(_input.PinchScale());
}

void BattleGestureController::Pan(const Finger& finger) {
    // Last minus current moves the camera against the finger, so the ground seems to stick to it:
    // from ground x 2 to x 3 the target moves by -1 at a speed of 1.
    if (!_isDragging || _input.Fingers().size() != 1 || finger.StartedOverUi)
        return;
    // Both points are taken with the camera as it stands now. A point kept from the step before would count the
    // camera's own move as the finger's, and shake it.
    _targetPosition += (GroundUnder(finger.LastPosition) - GroundUnder(finger.Position)) * _config.PanSpeed;
    _targetPosition.x = std::clamp(_targetPosition.x, _config.PanLimitX.x, _config.PanLimitX.y);
    _targetPosition.z = std::clamp(_targetPosition.z, _config.PanLimitZ.x, _config.PanLimitZ.y);
}

void BattleGestureController::Zoom(float pinchScale) {
    // A scale above 1 zooms in. From zoom 1, at speed 1, a scale of 1.1 gives 0.9; with limits of
    // 30 and 60 the field of view becomes 57.
    _currentZoom = Clamp01(_currentZoom + (1.0f - pinchScale) * _config.ZoomSpeed);
    _battleCamera.FieldOfView = Lerp(_config.ZoomLimit.x, _config.ZoomLimit.y, _currentZoom);
}

Vec3 BattleGestureController::GroundUnder(Vec2 screenPosition) const {
    return _mainCamera.ScreenPointToRay(screenPosition).HitPlane({}, WorldUp).value_or(Vec3(0.0f));
}

CameraGestureController::CameraGestureController(Node& node, LevelData& level, const VirtualCameraManager& cameras,
                                                 const BattleGestureController::Config& config)
    : Component(node),
      _followTarget(cameras.BattleCamera().Follow),
      _defaultPosition(_followTarget->Position()),
      _gestures(cameras, GetWorld().System<Input>(), config) {
    EventsManager& events = level.EventsManager;
    Keep(events.DeploymentStarted.Subscribe([this] { ResetCamera(); }));
    Keep(events.BattleStarted.Subscribe([this] { _enabling = EnableAfterBlend(); }));
    Keep(events.BattleEnd.Subscribe([this](bool) { Disable(); }));
}

Task<> CameraGestureController::EnableAfterBlend() {
    co_await GetScheduler().Delay(SecondsBeforeGestures);
    _gestures.Enable();
}

void CameraGestureController::Disable() {
    // Drops the delayed start as well, so that a battle ended within the wait does not switch the
    // gestures on afterwards.
    _enabling = {};
    _gestures.Disable();
}

void CameraGestureController::ResetCamera() {
    // Gestures go off first; a late update would otherwise pull the node back towards the old
    // target.
    Disable();
    if (_followTarget)
        _followTarget->SetPosition(_defaultPosition);
}

} // namespace Ember

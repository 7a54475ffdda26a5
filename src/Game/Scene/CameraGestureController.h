#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

namespace Ember {

class Camera;
class Input;
class LevelData;
class VirtualCamera;
class VirtualCameraManager;
struct Finger;

/// Pans the battle camera with one finger and zooms it with a pinch.
class BattleGestureController {
public:
    struct Config {
        float PanSpeed = 1.0f;          // times the ground that the finger covers
        float MovementSmoothing = 1.0f; // world units a second
        Vec2 PanLimitX;                 // least and most
        Vec2 PanLimitZ;
        float ZoomSpeed = 1.0f;
        Vec2 ZoomLimit; // the field of view, closest and farthest
    };

    /// Starts zoomed out.
    BattleGestureController(const VirtualCameraManager& cameras, const Input& input, const Config& config);

    /// Starts afresh from where the camera is; the zoom stays.
    void Enable();
    void Disable() { _fingerEvents.Clear(); }
    void OnLateUpdate(float deltaTime);

private:
    void Pan(const Finger& finger);
    void Zoom(float pinchScale);
    /// The origin where the screen shows no ground.
    Vec3 GroundUnder(Vec2 screenPosition) const;

    const Camera& _mainCamera;
    VirtualCamera& _battleCamera;
    const Input& _input;
    Config _config;
    Vec3 _targetPosition;
    float _currentZoom = 1.0f;
    bool _isDragging = false;
    bool _wasPinching = false;
    Subscriptions _fingerEvents;
};

/// Hands the battle camera to the player while a wave is fought, and puts it back for every deployment.
class CameraGestureController : public Component {
public:
    CameraGestureController(Node& node, LevelData& level, const VirtualCameraManager& cameras,
                            const BattleGestureController::Config& config);

private:
    void OnLateUpdate(float deltaTime) override { _gestures.OnLateUpdate(deltaTime); }
    void OnDestroy() override { ResetCamera(); }

    Task<> EnableAfterBlend();
    void Disable();
    void ResetCamera();

    Handle<Node> _followTarget;
    Vec3 _defaultPosition;
    BattleGestureController _gestures;
    Task<> _enabling;
};

} // namespace Ember

#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

#include <optional>

namespace Ember {

class CameraManager;

/// Settings for moving the camera with a dragging finger. It holds them and moves nothing: the battle's own gesture
/// controller drives its camera.
class CameraGestureMoveController : public Component {
public:
    static constexpr float SpeedDiv = 10000.0f;

    using Component::Component;

    void Construct(CameraManager& cameraManager) { _cameraManager = &cameraManager; }

    bool IsMoving = false;
    bool IsMovingBlocked = false;

    bool isMovingByGestures = false;
    float accuracyFloat = 0.01f;
    float smoothMovingSpeed = 0.125f;
    float xOffset = -200.0f; // canvas units
    float minY = -4200.0f;
    float maxY = 4200.0f;

private:
    CameraManager* _cameraManager = nullptr;
    std::optional<Vec3> _nextPosition;
    std::optional<Vec2> _screenDelta;
    std::optional<float> _fixedX;
    Handle<Node> _target;
};

} // namespace Ember

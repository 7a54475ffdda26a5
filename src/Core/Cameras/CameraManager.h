#pragma once

#include "Engine/Base/Math.h"

namespace Ember {

class Camera;

/// Holds the camera that draws the scenes, and two set-ups for it.
class CameraManager {
public:
    struct CameraSettings {
        Vec3 Position;
        float Size = 0.0f; // orthographic
        float Far = 0.0f;

        static CameraSettings Read(const Camera& camera);
        void Write(Camera& camera) const;
    };

    explicit CameraManager(Camera& worldCamera);

    Camera& MainCamera() const { return _camera; }
    void SwitchCamera(const CameraSettings& target) {
        target.Write(_camera);
        _currentSettings = target;
    }
    const CameraSettings& CurrentSettings() const { return _currentSettings; }

    const CameraSettings WorldCameraSettings;
    const CameraSettings GameFieldCameraSettings;

private:
    Camera& _camera;
    CameraSettings _currentSettings; // the set-up last applied
};

} // namespace Ember

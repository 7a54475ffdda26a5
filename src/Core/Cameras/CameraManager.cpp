/*
 * Copies position, size and far plane between a camera and a stored set-up, so that a view can be
 * applied again later.
 */
#include "Core/Cameras/CameraManager.h"

#include "Engine/Render/Camera.h"

namespace Ember {

CameraManager::CameraSettings CameraManager::CameraSettings::Read(const Camera& camera) {
    return {camera.GetNode().Position(), camera.OrthographicSize, camera.Far};
}

void CameraManager::CameraSettings::Write(Camera& camera) const {
    camera.GetNode().SetPosition(Position);
    camera.OrthographicSize = Size;
    camera.Far = Far;
}

// The world set-up is read first because the other two are copied from it.
CameraManager::CameraManager(Camera& worldCamera)
    : WorldCameraSettings(CameraSettings::Read(worldCamera)),
      GameFieldCameraSettings(WorldCameraSettings),
      _camera(worldCamera),
      _currentSettings(WorldCameraSettings) {}

} // namespace Ember

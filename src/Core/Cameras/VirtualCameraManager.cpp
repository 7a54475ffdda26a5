/*
 * Selects a view by giving its virtual camera the highest priority among those managed here, and
 * maps world points through the main camera.
 */
#include "Core/Cameras/VirtualCameraManager.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/VirtualCamera.h"

namespace Ember {

// Ranks only the two deploy cameras, the zoomed one higher; the others keep their priorities until
// the first switch.
VirtualCameraManager::VirtualCameraManager(const VirtualCameraConfig& config) : _config(config) {
    _config.MainDeployCamera.Priority = 0;
    _config.ZoomedDeployCamera.Priority = 1;
}

void VirtualCameraManager::SwitchToCamera(CameraType type) {
    const auto priorityOf = [type](CameraType camera) { return camera == type ? 1 : 0; };
    _config.MainDeployCamera.Priority = priorityOf(CameraType::Deploy);
    _config.ZoomedDeployCamera.Priority = priorityOf(CameraType::ZoomedDeploy);
    _config.BattleCamera.Priority = priorityOf(CameraType::Battle);
    _config.MetaCamera.Priority = priorityOf(CameraType::Meta);
    // Not a virtual camera, so it is switched by its node.
    _config.MetaPerspectiveCamera.GetNode().SetActive(type == CameraType::Meta);
}

Vec3 VirtualCameraManager::GetScreenPosition(Vec3 worldPosition) const {
    return MainCamera().WorldToScreen(worldPosition);
}

} // namespace Ember

#pragma once

#include "Core/Cameras/ICameraManager.h"
#include "Engine/Base/Math.h"

namespace Ember {

class VirtualCamera;

/// The cameras of the boot scene. They last as long as the game.
struct VirtualCameraConfig {
    Camera& MainCamera;
    VirtualCamera& MainDeployCamera;
    VirtualCamera& ZoomedDeployCamera;
    VirtualCamera& BattleCamera;
    VirtualCamera& MetaCamera;
    Camera& MetaPerspectiveCamera;
};

/// Chooses the view that the main camera moves to.
class VirtualCameraManager final : public ICameraManager {
public:
    enum class CameraType { Deploy, ZoomedDeploy, Battle, Meta };

    explicit VirtualCameraManager(const VirtualCameraConfig& config);

    void SwitchToCamera(CameraType type);
    void TransitionToDeployment() { SwitchToCamera(CameraType::ZoomedDeploy); }
    void TransitionToBattle() { SwitchToCamera(CameraType::Battle); }
    void TransitionToMeta() { SwitchToCamera(CameraType::Meta); }

    Camera& MainCamera() const override { return _config.MainCamera; }
    VirtualCamera& BattleCamera() const { return _config.BattleCamera; }
    Camera& MetaPerspectiveCamera() const { return _config.MetaPerspectiveCamera; }

    /// Pixels from the bottom left, and the depth as z.
    Vec3 GetScreenPosition(Vec3 worldPosition) const;

private:
    VirtualCameraConfig _config;
};

} // namespace Ember

#pragma once

#include "Game/Gameplay/Presenters.h"
#include "Game/View/DeploymentGroupViewService.h"
#include "Game/View/UnitViewService.h"

namespace Ember {

class PoolManager;
class VirtualCameraManager;

/// The views of units, groups and projectiles, as the rules see them.
class BattleStage : public IBattleStage {
public:
    BattleStage(LevelData& level, const SystemModel& model, VirtualCameraManager& cameras);

    void SetAnimation(const Unit& unit, UnitAnimationType type) override { Animations.SetAnimation(unit, type); }
    void SetRandomTime(const Unit& unit) override { Animations.SetRandomTime(unit); }
    void PlaceUnit(const Unit& unit) override { UnitViews.GetView(unit).Place(); }
    void PlaceGroup(const DeploymentGroup& group) override;
    void SetGroupHighlight(const DeploymentGroup& group, bool isOn) override;
    void DestroyGroupView(const DeploymentGroup& group) override { GroupViews.DestroyGroupView(group); }
    std::unique_ptr<IProjectileView> GetProjectile(ProjectileType type) override;
    void TransitionToDeployment() override;

    DeploymentGroupViewService GroupViews;
    UnitViewService UnitViews;
    AnimationService Animations;
    Handle<PoolManager> Pools; // of the open battle

private:
    VirtualCameraManager& _cameras;
};

/// Shows the deployment view between the waves and the battle view during them.
class CameraService : public BaseService {
public:
    CameraService(LevelData& level, VirtualCameraManager& cameras) : _level(level), _cameras(cameras) {}

    void Init();

private:
    void StateChanged(BattleState phase);

    LevelData& _level;
    VirtualCameraManager& _cameras;
};

} // namespace Ember

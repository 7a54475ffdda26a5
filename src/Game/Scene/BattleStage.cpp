/*
 * Carries out the display requests of the battle rules: it forwards them to the group, unit and
 * camera views, and lends out pooled projectile views that go back to the pool when the loan is
 * destroyed. The camera service follows the battle phase by itself, through a subscription.
 */
#include "Game/Scene/BattleStage.h"

#include "Core/Cameras/VirtualCameraManager.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/DeploymentGroup.h"
#include "Game/Gameplay/Model/Projectile.h"
#include "Game/VFX/PoolManager.h"

namespace Ember {
namespace {

/// A pooled view, on loan to one projectile.
class LentProjectileView : public IProjectileView {
public:
    LentProjectileView(PoolManager& pools, ProjectileType type)
        : _pools(pools), _type(type), _view(pools.GetProjectile(type)) {}

    // The view goes back under the type it was taken with; nothing is done when the pool or the
    // view is no longer there.
    ~LentProjectileView() override {
        if (_pools && _view)
            _pools->ReleaseProjectile(_type, *_view);
    }

    void Place(Vec3 position, Vec3 direction) override {
        _view->SetPosition(position);
        _view->SetRotation(direction);
        // Activated last, so that it does not appear where its previous use left it.
        _view->Active();
    }

private:
    Handle<PoolManager> _pools;
    ProjectileType _type;
    Handle<ProjectileView> _view;
};

} // namespace

// Members are built in the order of their declaration, which matters here: the unit views need the
// group views, and the animations need the unit views.
BattleStage::BattleStage(LevelData& level, const SystemModel& model, VirtualCameraManager& cameras)
    : GroupViews(level, cameras.MainCamera(), model),
      UnitViews(level, GroupViews, model),
      Animations(UnitViews),
      _cameras(cameras) {}

void BattleStage::PlaceGroup(const DeploymentGroup& group) {
    GroupViews.GetGroupView(group.Id).MoveGroupToZone();
}

void BattleStage::SetGroupHighlight(const DeploymentGroup& group, bool isOn) {
    GroupViews.GetGroupView(group.Id).SetHighlightActive(isOn);
}

// Pools must already be set for the open battle, as it is dereferenced at once.
std::unique_ptr<IProjectileView> BattleStage::GetProjectile(ProjectileType type) {
    return std::make_unique<LentProjectileView>(*Pools, type);
}

void BattleStage::TransitionToDeployment() {
    _cameras.TransitionToDeployment();
}

void CameraService::Init() {
    const Notifier<BattleState>& phase = _level.LevelState.CurrentBattleState;
    _subscriptions += phase.Subscribe([this](BattleState now) { StateChanged(now); });
    // Applies the phase that already holds instead of waiting for the next change.
    StateChanged(phase.Get());
}

void CameraService::StateChanged(BattleState phase) {
    if (phase == BattleState::Battle)
        _cameras.TransitionToBattle();
    else if (phase == BattleState::Deploy)
        _cameras.TransitionToDeployment();
}

} // namespace Ember

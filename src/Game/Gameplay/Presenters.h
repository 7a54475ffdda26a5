#pragma once

#include "Core/Model/UnitKinds.h"
#include "Engine/Base/Math.h"
#include "Engine/Base/Observable.h"
#include "Engine/Base/Task.h"
#include "Game/Gameplay/Model/BattleTypes.h"

#include <functional>
#include <memory>

namespace Ember {

// What the rules ask of the screen. Each call does nothing unless it is overridden, so a battle runs as well with
// nobody watching; and no call answers anything that could change its outcome.

class IProjectileView;
struct GachaConfigs;
struct RewardModel;

/// The units, groups and projectiles in the scene.
class IBattleStage {
public:
    virtual ~IBattleStage() = default;

    virtual void SetAnimation(const Unit&, UnitAnimationType) {}
    /// Jumps to a random moment of the clip, so that a group does not breathe in step.
    virtual void SetRandomTime(const Unit&) {}
    /// Puts the unit's view at its Position and Rotation.
    virtual void PlaceUnit(const Unit&) {}

    /// Puts the group's view, with its units' views, at its CenterPosition.
    virtual void PlaceGroup(const DeploymentGroup&) {}
    virtual void SetGroupHighlight(const DeploymentGroup&, bool) {}
    /// For a group of the last wave. A group that leaves during deployment raises DeploymentGroupRemoved instead.
    virtual void DestroyGroupView(const DeploymentGroup&) {}

    /// May be empty. Every view is given up by the time the battle's systems are disposed.
    virtual std::unique_ptr<IProjectileView> GetProjectile(ProjectileType);

    virtual void TransitionToDeployment() {}
};

/// What the deployment bar shows and what its Start button does. The values live as long as the game.
struct DeploymentControls {
    const Observable<int>& Currency;
    const Observable<bool>& CanStart;
    std::function<void()> Start;
};

/// The same for the roll button.
struct RollControls {
    const GachaConfigs& Prices;
    const Observable<bool>& CanAfford;
    std::function<void()> Roll;
};

/// The panels and the banner that the course of a battle opens and closes.
class IBattleHud {
public:
    virtual ~IBattleHud() = default;

    /// Both come once per deployment, in this order, and replace the controls of the one before.
    virtual void ShowDeploymentPanel(DeploymentControls) {}
    virtual void SetupRollView(RollControls) {}
    virtual void HideDeploymentPanel() {}

    virtual void ShowUnitPanel(const GroupPtr&) {}
    /// If it is open.
    virtual void HideUnitPanel() {}
    virtual void HideUpgradesPanel() {}

    /// Shows the banner of a won wave (counted from 0) and calls onClose when it has been seen.
    virtual void ShowRoundReward(int wave, int rollCurrency, const RewardModel* reward, std::function<void()> onClose);
    /// Ends when the banner is gone.
    virtual Task<> HideRoundReward();
};

/// The two teams' health and the bars above the heroes.
class IHealthBars {
public:
    virtual ~IHealthBars() = default;

    virtual void SetVisible(bool) {}
    virtual void UpdateHpValues(int /*ours*/, int /*theirs*/, float /*ourFill*/, float /*theirFill*/) {}

    /// A full bar, whose maximum is the hero's present health.
    virtual void AddHeroBar(const Unit&) {}
    /// Shows the hero's present health; at 0 the bar is hidden.
    virtual void UpdateHeroBar(const Unit&) {}
    /// Puts the bar above the hero's Position.
    virtual void PlaceHeroBar(const Unit&) {}
    virtual void RemoveHeroBars() {}
};

} // namespace Ember

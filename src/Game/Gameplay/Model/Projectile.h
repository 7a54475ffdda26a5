#pragma once

#include "Core/Model/UnitKinds.h"
#include "Engine/Base/Math.h"
#include "Game/Gameplay/Level/CombatRecords.h"

#include <functional>

namespace Ember {

/// The arc from a shooter to where its target stood.
class ProjectileTrajectory {
public:
    ProjectileTrajectory(Vec3 start, Vec3 target, float maxHeight, float speed, float arcIntensity);

    Vec3 GetPositionAtTime(float time) const;
    /// At the end of the flight, the direction over the ground.
    Vec3 GetDirectionAtTime(float time) const;
    bool IsReachedTarget(float time) const { return time >= TotalTime; }
    /// Keeps the speed.
    void UpdateTarget(Vec3 target);
    void UpdateArcIntensity(float intensity) { ArcIntensity = intensity; }

    Vec3 StartPosition;
    Vec3 TargetPosition;
    float MaxHeight; // above the straight line
    float ArcIntensity;
    float TotalTime = 0.0f;

private:
    Vec3 GroundOffset() const;
    void CalculateTrajectory(float speed);
};

/// What shows a projectile in flight. It goes back to its pool when it is destroyed.
class IProjectileView {
public:
    virtual ~IProjectileView() = default;
    virtual void Place(Vec3 position, Vec3 direction) = 0;
};

/// A ranged hit on its way.
struct Projectile : ProjectileTrajectory {
    using ProjectileTrajectory::ProjectileTrajectory;

    Vec3 GetCurrentPosition() const { return GetPositionAtTime(CurrentTime); }
    Vec3 GetCurrentDirection() const { return GetDirectionAtTime(CurrentTime); }
    bool IsTrajectoryComplete() const { return IsReachedTarget(CurrentTime); }
    void UpdateTime(float deltaTime);
    void UpdateVisualPosition() const;

    float CurrentTime = 0.0f;
    VFXType AfterHitVfx = VFXType::None;
    ProjectileType Type = ProjectileType::Default;
    Ember::DamageData DamageData;
    std::unique_ptr<IProjectileView> View;
    std::function<void(const Projectile&)> Hit;
};

} // namespace Ember

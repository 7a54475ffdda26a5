#pragma once

#include "Engine/Base/Event.h"
#include "Game/Gameplay/Model/BattleTypes.h"
#include "Game/Gameplay/Systems/SystemsManager.h"

#include <memory>
#include <vector>

namespace Ember {

class IBattleStage;
struct SystemModel;
struct Projectile;

/// Fires projectiles. One flies to where its target stood at the shot.
class ProjectileCreateService {
public:
    ProjectileCreateService(LevelData& level, const SystemModel& model, IBattleStage& stage)
        : _level(level), _model(model), _stage(stage) {}

    /// At the unit's target, noting the time of the shot; without a target, nothing is fired.
    Projectile* TryShoot(Unit& unit);
    /// Logs the shot and fires it.
    Projectile& ShootProjectile(Unit& unit, Unit& target);
    Projectile& CreateProjectile(Unit& author, Unit& target);

private:
    LevelData& _level;
    const SystemModel& _model;
    IBattleStage& _stage;
};

/// Flies the projectiles and lands them. Those in the air when a deployment begins never land.
class ProjectileMoveSystem : public ISystem {
public:
    explicit ProjectileMoveSystem(LevelData& level) : _level(level) {}

    void Start() override;
    void OnUpdate() override;
    void Dispose() override;

    /// Lands the projectile on its target, if anyone is waiting for it to land.
    static void ProcessProjectileHit(const Projectile& projectile);

private:
    void UpdateProjectiles(std::vector<std::unique_ptr<Projectile>>& projectiles, float shootTime);
    void RemoveProjectiles();

    LevelData& _level;
    Subscriptions _subscriptions;
};

} // namespace Ember

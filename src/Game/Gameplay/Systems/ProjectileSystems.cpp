/*
 * Turns a shot into a projectile in flight and, later, into a hit. The create service builds the
 * projectile, gives it a view and puts it into one of two lists in the shared level data, chosen
 * by the shooter's team. The move system advances both lists on each update, takes out what has
 * landed, calls its Hit callback and then adds the landing effect. Creation does not assign Hit,
 * so without one a projectile lands with no more than its effect.
 */
#include "Game/Gameplay/Systems/ProjectileSystems.h"

#include "Core/Model/SystemModel.h"
#include "Engine/Base/Log.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/Projectile.h"
#include "Game/Gameplay/Model/Unit.h"
#include "Game/Gameplay/Presenters.h"

namespace Ember {
namespace {

constexpr float LandingEffectDuration = 2.5f;

} // namespace

Projectile* ProjectileCreateService::TryShoot(Unit& unit) {
    if (!unit.Target)
        return nullptr;
    unit.LastShootTime = _level.TimeConfig.CurrentTime();
    return &ShootProjectile(unit, *unit.Target);
}

Projectile& ProjectileCreateService::ShootProjectile(Unit& unit, Unit& target) {
    Log::Info("Выстрел проджектайлом {} от {} в {}", unit.ProjectileType, unit.Id, target.Id);
    return CreateProjectile(unit, target);
}

// The level's list owns the projectile, so the returned reference is good only until it lands or
// the lists are cleared.
Projectile& ProjectileCreateService::CreateProjectile(Unit& author, Unit& target) {
    const auto& configs = _model.ProjectilesConfigs.Configs;
    // A type without a configuration flies with the Default one, but the projectile keeps its
    // author's type, so the stage is still asked for a view of that type.
    const ProjectileConfig* own = configs.Find(author.ProjectileType);
    const ProjectileConfig& config = own ? *own : configs.At(ProjectileType::Default);

    const Vec3 lift(0.0f, config.StartHeight, 0.0f);
    auto projectile = std::make_unique<Projectile>(author.Position + lift, target.Position + lift, config.MaxHeight,
                                                   config.Speed, config.ArcIntensity);
    projectile->AfterHitVfx = config.AfterHitVfx;
    projectile->Type = author.ProjectileType;
    // Both units must already be held by a shared_ptr, otherwise shared_from_this throws.
    projectile->DamageData = {.Author = author.shared_from_this(), .Target = target.shared_from_this()};
    projectile->View = _stage.GetProjectile(projectile->Type);
    projectile->UpdateVisualPosition();

    ProjectilesManager& inFlight = _level.ProjectilesManager;
    auto& list = author.Team == UnitTeam::Player ? inFlight.CharacterProjectiles : inFlight.EnemiesProjectiles;
    return *list.emplace_back(std::move(projectile));
}

void ProjectileMoveSystem::Start() {
    _subscriptions += _level.LevelState.CurrentBattleState.Subscribe([this](BattleState phase) {
        if (phase == BattleState::Deploy)
            RemoveProjectiles();
    });
}

void ProjectileMoveSystem::OnUpdate() {
    // Each side has its own time factor: a frame of 0.02 with a factor of 1.5 moves that side's
    // projectiles on by 0.03.
    UpdateProjectiles(_level.ProjectilesManager.CharacterProjectiles, _level.TimeConfig.PlayerShootTime());
    UpdateProjectiles(_level.ProjectilesManager.EnemiesProjectiles, _level.TimeConfig.EnemyShootTime());
}

void ProjectileMoveSystem::Dispose() {
    _subscriptions.Clear();
    RemoveProjectiles();
}

void ProjectileMoveSystem::UpdateProjectiles(ProjectilesManager::List& projectiles, float shootTime) {
    const float timeDelta = _level.TimeConfig.GetTimeDelta() * shootTime;
    // Backwards: of two that land together the later shot hits first, and one fired by a hit waits for the next frame.
    for (std::size_t i = projectiles.size(); i-- > 0;) {
        projectiles[i]->UpdateTime(timeDelta);
        if (!projectiles[i]->IsTrajectoryComplete())
            continue;

        // Out of the list before the hit runs, since a hit may append a new shot to it; the local
        // pointer keeps the projectile alive for the callback and the effect. With three in the
        // air and the middle one landing, the last slides from 2 to 1, already updated, and the
        // loop goes on with 0.
        const std::unique_ptr<Projectile> landed = std::move(projectiles[i]);
        projectiles.erase(projectiles.begin() + static_cast<std::ptrdiff_t>(i));
        ProcessProjectileHit(*landed);
        if (landed->AfterHitVfx != VFXType::None) {
            _level.VFXManager.AddVFX({.Type = landed->AfterHitVfx,
                                      .Position = landed->TargetPosition,
                                      .HideDuration = LandingEffectDuration});
        }
    }
}

void ProjectileMoveSystem::ProcessProjectileHit(const Projectile& projectile) {
    if (projectile.Hit)
        projectile.Hit(projectile);
}

void ProjectileMoveSystem::RemoveProjectiles() {
    _level.ProjectilesManager.CharacterProjectiles.clear();
    _level.ProjectilesManager.EnemiesProjectiles.clear();
}

} // namespace Ember

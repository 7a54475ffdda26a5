/*
 * Hands out projectile views and effects from one pool per type. Projectile pools are filled at
 * construction, effect pools when they are registered, and a copy is reset on its way back.
 */
#include "Game/VFX/PoolManager.h"

namespace Ember {

PoolManager::PoolManager(Node& node, const ProjectilesDictionary& projectiles) : Component(node) {
    for (const auto& [type, view] : projectiles)
        _projectilePools.try_emplace(type, view, node, ReadyCopies);
}

void PoolManager::CreateVfxPool(VFXType type, NodeTemplate effect, int capacity) {
    _vfxPools.insert_or_assign(type, ObjectPool<BaseVfx>(std::move(effect), GetNode(), capacity));
}

BaseVfx& PoolManager::GetVfx(VFXType type) {
    BaseVfx& effect = ValueAt(_vfxPools, type, "the effect pools").Get();
    // The stamp is what ReturnVfx finds the pool by, so it must not change while the effect is
    // out.
    effect.Type = type;
    return effect;
}

void PoolManager::ReturnVfx(BaseVfx& effect) {
    ValueAt(_vfxPools, effect.Type, "the effect pools").Return(effect);
}

ProjectileView& PoolManager::GetProjectile(ProjectileType type) {
    return ValueAt(_projectilePools, type, "the projectile pools").Get();
}

// The type must be the one the view was taken with, as nothing here checks it.
void PoolManager::ReleaseProjectile(ProjectileType type, ProjectileView& view) {
    ValueAt(_projectilePools, type, "the projectile pools").Return(view);
}

} // namespace Ember

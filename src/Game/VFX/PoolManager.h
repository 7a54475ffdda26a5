#pragma once

#include "Engine/Base/OrderedMap.h"
#include "Game/VFX/ObjectPool.h"
#include "Game/VFX/PooledViews.h"

#include <map>

namespace Ember {

using ProjectilesDictionary = OrderedMap<ProjectileType, NodeTemplate>;

/// One battle's pools of projectile views and effects. Every copy, in use or not, goes with this node.
class PoolManager : public Component {
public:
    static constexpr int ReadyCopies = 2;

    PoolManager(Node& node, const ProjectilesDictionary& projectiles);

    /// Replaces an earlier pool of the type.
    void CreateVfxPool(VFXType type, NodeTemplate effect, int capacity = ReadyCopies);

    // A type without a pool is an error.
    BaseVfx& GetVfx(VFXType type);
    void ReturnVfx(BaseVfx& effect);
    ProjectileView& GetProjectile(ProjectileType type);
    void ReleaseProjectile(ProjectileType type, ProjectileView& view);

private:
    std::map<ProjectileType, ObjectPool<ProjectileView>> _projectilePools;
    std::map<VFXType, ObjectPool<BaseVfx>> _vfxPools;
};

} // namespace Ember

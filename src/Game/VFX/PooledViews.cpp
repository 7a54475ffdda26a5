/*
 * Moves pooled effects and projectiles between use and rest: Reset hides the node and undoes
 * placement that the last user gave it.
 */
#include "Game/VFX/PooledViews.h"

#include "Core/Utils/TransformFollower.h"
#include "Engine/Scene/Node.h"

namespace Ember {

BaseVfx::BaseVfx(Node& node) : Component(node), _startScale(node.LocalScale()) {}

void BaseVfx::Reset() {
    GetNode().SetActive(false);
    GetNode().SetLocalPosition({});
    // VFXSystem multiplies the current scale, so without this a copy used twice at scale 2 would
    // end up 4 times its size.
    GetNode().SetLocalScale(_startScale);
}

void ParticleVfx::Init(Node& target) {
    if (!_follower)
        return;
    _follower->Init(target);
    GetNode().SetPosition(target.Position());
}

void ParticleVfx::Reset() {
    BaseVfx::Reset();
    if (_follower)
        _follower->Reset();
}

void ProjectileView::SetPosition(Vec3 position) {
    GetNode().SetPosition(position);
}

void ProjectileView::SetRotation(Vec3 direction) {
    // The squared length is compared, so a direction shorter than 0.00001 leaves the rotation as
    // it was.
    if (glm::dot(direction, direction) >= 1e-10f)
        GetNode().SetRotation(LookRotation(direction));
}

void ProjectileView::Active() {
    GetNode().SetActive(true);
}

void ProjectileView::Reset() {
    GetNode().SetActive(false);
    GetNode().SetLocalPosition({});
    GetNode().SetLocalRotation(glm::identity<Quat>());
}

} // namespace Ember

#pragma once

#include "Core/Model/UnitKinds.h"
#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

#include <functional>

namespace Ember {

class TransformFollower;

/// An effect in the scene. It plays when its node becomes active.
class BaseVfx : public Component {
public:
    explicit BaseVfx(Node& node);

    VFXType Type = VFXType::None; // the pool that it goes back to

    /// Tells it whom it is for.
    virtual void Init(Node& /*target*/) {}
    /// Ends the effect, at once or with a closing sequence, and then calls back.
    virtual void Hide(std::function<void()> onHidden) { onHidden(); }
    /// Makes it ready for its next use. The rotation stays.
    virtual void Reset();

private:
    Vec3 _startScale;
};

/// An effect of particles. With a follower, it stays with its target.
class ParticleVfx : public BaseVfx {
public:
    explicit ParticleVfx(Node& node, TransformFollower* follower = nullptr) : BaseVfx(node), _follower(follower) {}

    void Init(Node& target) override;
    void Reset() override;

private:
    TransformFollower* _follower;
};

/// A projectile in the scene, flying along its z axis.
class ProjectileView : public Component {
public:
    using Component::Component;

    void SetPosition(Vec3 position);
    /// A direction too short to tell is ignored.
    void SetRotation(Vec3 direction);
    /// Shows it, and starts its trail if it has one.
    void Active();
    void Reset();
};

} // namespace Ember

#pragma once

#include "Game/View/UnitView.h"

namespace Ember {

class BaseCoreSceneBehaviour;
class Camera;
class Image;
class RectTransform;
struct Sprite;

/// A siege engine.
class SiegeView : public UnitView {
public:
    using UnitView::UnitView;
};

/// The gate that a siege is laid to.
class GateView : public UnitView {
public:
    using UnitView::UnitView;
};

/// A location that has a gate.
struct LocationView : Component {
    using Component::Component;

    Handle<GateView> Gate;
};

/// Something that stands in the way until it is destroyed.
class ObstacleView : public Component {
public:
    using Component::Component;

    void DestroyAnimation() { SinkIntoGround(GetNode()); }
};

/// Stops the clips of its node's model while the camera does not see it.
class SkeletalCulling : public Component {
public:
    SkeletalCulling(Node& node, Camera& camera);

private:
    void OnLateUpdate(float deltaTime) override;

    Handle<Camera> _camera;
    ModelRenderer& _model;
    Animator& _animation;
};

/// The parts of a health bar over a whole group. The battle shows each side's total instead.
struct BattleGroupView : Component {
    using Component::Component;

    Handle<RectTransform> HpBar;
    Handle<Image> HpFill;
    std::shared_ptr<const Sprite> FriendlySprite;
    std::shared_ptr<const Sprite> EnemySprite;
    Vec3 HpBarOffset;
    Event<> OnUpdated;
};

/// The place for effects that cover the whole battle scene. It has none.
struct GamePlayVisualization {
    void GoldenRain(int /*value*/) {}

    Handle<BaseCoreSceneBehaviour> Scene;
};

} // namespace Ember

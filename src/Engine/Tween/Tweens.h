#pragma once

#include "Engine/Scene/World.h"
#include "Engine/Tween/Tween.h"

namespace Ember {

/// Makes and runs the tweens of a world. Each has a target that it dies with, so its callbacks may capture the target.
class Tweens : public WorldSystem {
public:
    /// The value for a progress, where a straight line from start to end will not do. It makes the ease linear.
    using Shape = std::function<Vec4(Vec4 start, Vec4 end, float progress)>;

    static Tweens& Of(const Node& node) { return node.GetWorld().System<Tweens>(); }
    static Tweens& Of(const Component& component) { return Of(component.GetNode()); }

    /// Animates a float, vector or colour from what `get` gives when the tween starts.
    template <class T, class Get, class Set>
    Tween To(const Tracked& target, Get get, Set set, T end, float duration, Shape shape = {}) {
        return Add(
            target, [get] { return TweenValue(T(get())); }, [set](TweenValue value) { set(value.As<T>()); }, end,
            duration, std::move(shape));
    }

    /// Hands the values between two given ones to `set`.
    template <class T, class Set>
    Tween Between(const Tracked& target, T start, T end, float duration, Set set) {
        return To(target, [start] { return start; }, std::move(set), end, duration);
    }

    Sequence NewSequence(const Tracked& target);
    Tween DelayedCall(const Tracked& target, float seconds, std::function<void()> callback);

    /// None of these reaches a tween inside a sequence.
    void Kill(const Tracked& target, bool complete = false);
    void Kill(std::string_view id, bool complete = false);
    void KillAll(bool complete = false);
    bool IsTweening(const Tracked& target) const;

    void OnAnimate(float deltaTime) override;

private:
    Tween Add(const Tracked& target, std::function<TweenValue()> get, std::function<void(TweenValue)> set,
              TweenValue end, float duration, Shape shape);
    const std::shared_ptr<TweenTrack>& AddTrack(const Tracked& target);
    void KillWhere(const std::function<bool(const TweenTrack&)>& matches, bool complete);

    std::vector<std::shared_ptr<TweenTrack>> _tracks;
};

/// Swings out by the end value and back to the start, `vibrato` times a second and ever less. `elasticity` (0..1) is
/// how far it swings to the other side.
Tweens::Shape PunchShape(float duration, int vibrato, float elasticity);
/// Trembles about the start by up to the end value, fading out.
Tweens::Shape ShakeShape(float duration, int vibrato);
/// Goes straight to the end in `jumps` arcs of that height.
Tweens::Shape JumpShape(float height, int jumps);

// Tweens of a node's transform, with the node as their target. Angles are in degrees.
Tween TweenMove(Node& node, Vec3 position, float duration);
Tween TweenLocalMove(Node& node, Vec3 position, float duration);
Tween TweenLocalMoveX(Node& node, float x, float duration);
Tween TweenLocalMoveY(Node& node, float y, float duration);
Tween TweenScale(Node& node, Vec3 scale, float duration);
Tween TweenScale(Node& node, float scale, float duration);
/// By the shortest way.
Tween TweenLocalRotate(Node& node, Vec3 eulerAngles, float duration);
/// Turns on from the present rotation, also by more than a full turn.
Tween TweenSpin(Node& node, Vec3 eulerAngles, float duration);
Tween TweenJump(Node& node, Vec3 position, float height, int jumps, float duration);
Tween TweenLocalJump(Node& node, Vec3 position, float height, int jumps, float duration);
Tween TweenPunchScale(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween TweenPunchPosition(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween TweenPunchRotation(Node& node, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween TweenShakePosition(Node& node, Vec3 strength, float duration, int vibrato = 10);
Tween TweenShakeRotation(Node& node, Vec3 strength, float duration, int vibrato = 10);
Tween TweenShakeScale(Node& node, Vec3 strength, float duration, int vibrato = 10);

} // namespace Ember

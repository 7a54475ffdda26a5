/*
 * Builds tweens for a node's position, scale and rotation from a getter, a setter and, where the
 * path is not a plain mix of start and end, a shape. Jumps, punches and shakes take theirs from
 * JumpShape, PunchShape and ShakeShape. AnimateTurn animates angles on top of a stored rotation,
 * while TweenLocalRotate blends whole quaternions packed into a Vec4. The lambdas hold just a
 * reference to the node, so they must not run after it is destroyed.
 */
#include "Engine/Tween/Tweens.h"

namespace Ember {
namespace {

template <Vec3 (Node::*Get)() const, void (Node::*Set)(Vec3)>
Tween Animate(Node& node, Vec3 end, float duration, Tweens::Shape shape = {}) {
    return Tweens::Of(node).To(
        node, [&node] { return (node.*Get)(); }, [&node](Vec3 value) { (node.*Set)(value); }, end, duration,
        std::move(shape));
}

// These are function pointers, which carry no default arguments, so callers have to pass an empty
// shape explicitly.
constexpr auto AnimatePosition = Animate<&Node::Position, &Node::SetPosition>;
constexpr auto AnimateLocalPosition = Animate<&Node::LocalPosition, &Node::SetLocalPosition>;
constexpr auto AnimateScale = Animate<&Node::LocalScale, &Node::SetLocalScale>;

Tween AnimateAxis(Node& node, int axis, float end, float duration) {
    // Reads the position afresh and replaces one component, so that tweens on X and Y can run on
    // the same node together.
    const auto set = [&node, axis](float value) {
        Vec3 position = node.LocalPosition();
        position[axis] = value;
        node.SetLocalPosition(position);
    };
    return Tweens::Of(node).To(node, [&node, axis] { return node.LocalPosition()[axis]; }, set, end, duration);
}

// Animates angles that are added to the rotation which the node has when the tween starts.
Tween AnimateTurn(Node& node, Vec3 angles, float duration, Tweens::Shape shape) {
    // Filled at once, because From with a start value calls the setter without asking the getter
    // first.
    const auto rest = std::make_shared<Quat>(node.LocalRotation());
    // The track asks for its start value when it is first shown; that moment fixes the rotation to
    // which the turn is added. The start itself is zero degrees.
    const auto get = [&node, rest] {
        *rest = node.LocalRotation();
        return Vec3(0.0f);
    };
    const auto set = [&node, rest](Vec3 turn) { node.SetLocalRotation(*rest * FromEulerDegrees(turn)); };
    return Tweens::Of(node).To(node, get, set, angles, duration, std::move(shape));
}

Vec4 ToNumbers(Quat rotation) {
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

// The Quat constructor takes w first, though ToNumbers stores it last.
Quat ToRotation(Vec4 numbers) {
    return {numbers.w, numbers.x, numbers.y, numbers.z};
}

} // namespace

Tween TweenMove(Node& node, Vec3 position, float duration) {
    return AnimatePosition(node, position, duration, {});
}

Tween TweenLocalMove(Node& node, Vec3 position, float duration) {
    return AnimateLocalPosition(node, position, duration, {});
}

Tween TweenLocalMoveX(Node& node, float x, float duration) {
    return AnimateAxis(node, 0, x, duration);
}

Tween TweenLocalMoveY(Node& node, float y, float duration) {
    return AnimateAxis(node, 1, y, duration);
}

Tween TweenScale(Node& node, Vec3 scale, float duration) {
    return AnimateScale(node, scale, duration, {});
}

Tween TweenScale(Node& node, float scale, float duration) {
    return TweenScale(node, Vec3(scale), duration);
}

// Slerp takes the shorter way round, so a target 270 degrees away is reached by turning 90 degrees
// in the other direction.
Tween TweenLocalRotate(Node& node, Vec3 eulerAngles, float duration) {
    const auto get = [&node] { return ToNumbers(node.LocalRotation()); };
    const auto set = [&node](Vec4 value) { node.SetLocalRotation(ToRotation(value)); };
    const auto turn = [](Vec4 start, Vec4 end, float progress) {
        return ToNumbers(glm::normalize(glm::slerp(ToRotation(start), ToRotation(end), progress)));
    };
    // A tween with a shape starts out as Linear, so the usual OutQuad is set here.
    return Tweens::Of(node)
        .To(node, get, set, ToNumbers(FromEulerDegrees(eulerAngles)), duration, turn)
        .SetEase(Ease::OutQuad);
}

// Interpolates the angles and not the rotations, so 720 degrees about one axis makes two full
// turns.
Tween TweenSpin(Node& node, Vec3 eulerAngles, float duration) {
    return AnimateTurn(node, eulerAngles, duration, {});
}

Tween TweenJump(Node& node, Vec3 position, float height, int jumps, float duration) {
    return AnimatePosition(node, position, duration, JumpShape(height, jumps));
}

Tween TweenLocalJump(Node& node, Vec3 position, float height, int jumps, float duration) {
    return AnimateLocalPosition(node, position, duration, JumpShape(height, jumps));
}

// The punch is an amplitude, not a destination: the shape swings around the start value and ends
// on it.
Tween TweenPunchScale(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    return AnimateScale(node, punch, duration, PunchShape(duration, vibrato, elasticity));
}

Tween TweenPunchPosition(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    return AnimateLocalPosition(node, punch, duration, PunchShape(duration, vibrato, elasticity));
}

Tween TweenPunchRotation(Node& node, Vec3 punch, float duration, int vibrato, float elasticity) {
    return AnimateTurn(node, punch, duration, PunchShape(duration, vibrato, elasticity));
}

Tween TweenShakePosition(Node& node, Vec3 strength, float duration, int vibrato) {
    return AnimateLocalPosition(node, strength, duration, ShakeShape(duration, vibrato));
}

Tween TweenShakeRotation(Node& node, Vec3 strength, float duration, int vibrato) {
    return AnimateTurn(node, strength, duration, ShakeShape(duration, vibrato));
}

Tween TweenShakeScale(Node& node, Vec3 strength, float duration, int vibrato) {
    return AnimateScale(node, strength, duration, ShakeShape(duration, vibrato));
}

} // namespace Ember

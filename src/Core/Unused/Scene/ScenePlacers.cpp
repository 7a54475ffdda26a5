/*
 * Fits nodes to the screen, to a bone or to their siblings. The two scalers derive size and height
 * from the screen: FightScaler when it is told to, TransformScaler by itself whenever the
 * resolution changes. BoneFollower moves only when UpdatePosition is called, while the layout
 * group can repeat its work on every update.
 */
#include "Core/Unused/Scene/ScenePlacers.h"

#include "Engine/Base/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Scene/World.h"

namespace Ember {

void FightScaler::Init(Camera& camera, Vec3 startPosition) {
    _camera = camera;
    _startPosition = startPosition;
    AdjustSizeAndPosition();
}

void FightScaler::AdjustSizeAndPosition() {
    if (!_camera)
        return;
    const Screen& screen = GetWorld().System<Screen>();
    const float safeHeight = screen.SafeArea().Height();
    const Vec3 bottomLeft = _camera->ScreenToWorld(Vec3(0.0f));
    const float right = _camera->ScreenToWorld({screen.Size.x, safeHeight, 0.0f}).x;
    const float top = _camera->ScreenToWorld({0.0f, safeHeight, 0.0f}).y;

    // World units per reference unit: a view 10.8 units wide and the default width of 1080 give
    // 0.01.
    const float scale = (right - bottomLeft.x) / _options.ReferenceWidth;
    _targetObject->SetLocalScale({scale, scale, 1.0f});
    // The offset is measured down from the top of the safe height. With the bottom at -5, the top
    // at 5 and an offset of 0.4, the height is 1.
    const float height = Lerp(bottomLeft.y, top, 1.0f - _options.TopOffsetPercentage);
    _targetObject->SetPosition({_startPosition.x, height, _targetObject->Position().z});
}

// The base scale and position are read before the first Adjust changes them, so later adjustments
// start from the originals and don't add up.
TransformScaler::TransformScaler(Node& node, Options options)
    : Component(node), _options(options), _baseScale(node.LocalScale().x), _initialPosition(node.Position()) {
    Adjust(GetWorld().System<Screen>().Size);
}

void TransformScaler::OnUpdate(float) {
    if (const Vec2 resolution = GetWorld().System<Screen>().Size; resolution != _lastScreenResolution)
        Adjust(resolution);
}

void TransformScaler::Adjust(Vec2 resolution) {
    _lastScreenResolution = resolution;
    // Above 1 the screen is wider than the original. For 900 by 2400 against 1080 by 2400 it is
    // 0.375 / 0.45, about 0.83, so a base scale of 1 shrinks to 0.83 and the node rises by 0.17.
    const float widening =
        (resolution.x / resolution.y) / (_options.OriginalResolution.x / _options.OriginalResolution.y);
    if (widening > 1.0f && widening < _options.ScaleFactorThreshold)
        return;
    // On the wide side the shrinking starts from nothing at the threshold. A base of 1, a
    // threshold of 1.2, a ScaleMult of 0.5 and a widening of 1.4 give 0.9.
    const float scale = widening <= 1.0f ? widening * _baseScale
                                         : _baseScale - (widening - _options.ScaleFactorThreshold) * _options.ScaleMult;
    GetNode().SetLocalScale(scale);
    GetNode().SetPosition(_initialPosition + WorldUp * (_baseScale - scale));
}

BoneFollower::BoneFollower(Node& target, Bone bone, Node& skeleton)
    : _target(target), _bone(std::move(bone)), _skeleton(skeleton) {
    // BonePoint calls the function, and calling an empty one would throw.
    if (_bone)
        _initialOffset = target.Position() - BonePoint();
}

void BoneFollower::UpdatePosition() {
    // Only x and y follow the bone; the target keeps its own z.
    if (_bone && _target && _skeleton)
        _target->SetPosition(Vec3(Vec2(BonePoint() + _initialOffset), _target->Position().z));
}

Vec3 BoneFollower::BonePoint() const {
    return _skeleton->TransformPoint(Vec3(_bone(), 0.0f));
}

void SceneLayoutGroup3D::ApplyLayout() {
    const auto& children = GetNode().Children();
    // Counted in steps of Spacing. Four centred children start at -1.5 and end at 1.5; a single
    // one sits at 0.
    float place = Center ? (1.0f - static_cast<float>(children.size())) / 2.0f : 0.0f;
    for (Node* child : children)
        child->SetLocalPosition(GetAxisVector() * Spacing * place++);
}

Vec3 SceneLayoutGroup3D::GetAxisVector() const {
    return LayoutAxis == Axis::X ? WorldRight : LayoutAxis == Axis::Y ? WorldUp : WorldForward;
}

void SceneLayoutGroup3D::OnUpdate(float) {
    // While this is on, a child's local position set elsewhere is overwritten at the next update.
    if (AutoUpdate)
        ApplyLayout();
}

void LogViewerActivator::OnStart() {
    if (!Log::IsEnabled(LogKind::Info))
        GetNode().Destroy();
}

} // namespace Ember

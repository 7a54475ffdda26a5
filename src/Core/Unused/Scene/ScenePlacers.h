#pragma once

#include "Engine/Scene/Node.h"

// Small helpers that size and place scene nodes.
namespace Ember {

class Camera;

/// Fits a flat battle field to the width of a camera's view, below the top part of the screen.
class FightScaler : public Component {
public:
    struct Options {
        float TopOffsetPercentage = 0.4f;
        float ReferenceWidth = 1080.0f;
    };

    FightScaler(Node& node, Node& target, Options options)
        : Component(node), _targetObject(target), _options(options) {}

    void Init(Camera& camera, Vec3 startPosition);
    /// Does nothing without a camera.
    void AdjustSizeAndPosition();

private:
    Handle<Node> _targetObject;
    Options _options;
    Handle<Camera> _camera;
    Vec3 _startPosition{0.0f};
};

/// Shrinks its node on a screen that is narrower, or much wider, than the one it was made for, and lifts it by as much.
class TransformScaler : public Component {
public:
    struct Options {
        float ScaleFactorThreshold = 1.0f; // how many times wider the screen may be before anything changes
        float ScaleMult = 0.0f;
        Vec2 OriginalResolution{1080.0f, 2400.0f};
    };

    TransformScaler(Node& node, Options options);

private:
    void OnUpdate(float deltaTime) override;
    void Adjust(Vec2 resolution);

    Options _options;
    float _baseScale;
    Vec3 _initialPosition;
    Vec2 _lastScreenResolution{0.0f};
};

/// Keeps a node at its first offset from a bone, in x and y.
class BoneFollower {
public:
    /// Gives the bone's place in the skeleton node's plane.
    using Bone = std::function<Vec2()>;

    BoneFollower(Node& target, Bone bone, Node& skeleton);

    /// Does nothing without a bone, or once either node is gone.
    void UpdatePosition();

private:
    Vec3 BonePoint() const;

    Handle<Node> _target;
    Bone _bone;
    Handle<Node> _skeleton;
    Vec3 _initialOffset{0.0f};
};

/// Lines its node's children up along an axis.
class SceneLayoutGroup3D : public Component {
public:
    enum class Axis { X, Y, Z };

    using Component::Component;

    Axis LayoutAxis = Axis::X;
    float Spacing = 1.0f;
    bool Center = true;
    bool AutoUpdate = true;

    void ApplyLayout();
    Vec3 GetAxisVector() const;

private:
    void OnUpdate(float deltaTime) override;
};

/// Removes its node, which carries a log viewer, when the log is switched off.
class LogViewerActivator : public Component {
public:
    using Component::Component;

private:
    void OnStart() override;
};

} // namespace Ember

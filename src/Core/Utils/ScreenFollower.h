#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Node.h"

namespace Ember {

class VirtualCameraManager;

/// Keeps its node, a rectangle on a screen canvas, over the place where the camera shows another node.
class ScreenFollower : public Component {
public:
    /// `offset` is in the world, from the target's origin.
    ScreenFollower(Node& node, const VirtualCameraManager& cameras, Node& target, Vec3 offset = {})
        : Component(node), _cameras(cameras), _target(target), _offset(offset) {}

private:
    void OnLateUpdate(float) override;

    const VirtualCameraManager& _cameras;
    Handle<Node> _target;
    Vec3 _offset;
};

} // namespace Ember

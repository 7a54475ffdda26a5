#pragma once

#include "Engine/Scene/Node.h"

namespace Ember {

/// Keeps its node at another node's world position, for as long as that one exists.
class TransformFollower : public Component {
public:
    using Component::Component;

    void Init(Node& target) { _target = target; }
    void Reset() { _target.Reset(); }

private:
    void OnUpdate(float) override {
        if (_target)
            GetNode().SetPosition(_target->Position());
    }

    Handle<Node> _target;
};

} // namespace Ember

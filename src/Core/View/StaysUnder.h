#pragma once

#include "Engine/Base/Handle.h"
#include "Engine/Scene/Node.h"

namespace Ember {

/// Keeps its node's rectangle just under another one, wherever that moves, or just over it where the other one's tail
/// points down, or where the screen has no room beneath. With nothing to follow the node stands where its placement
/// puts it.
class StaysUnder : public Component {
public:
    explicit StaysUnder(Node& node);

    /// Null lets the node go back to its own place. The tail, if any, is a part of the target that points away from it.
    void Follow(Node* target, Node* tail = nullptr);
    void OnLateUpdate(float deltaTime) override;

private:
    void Place();

    Handle<Node> _target, _tail;
    Vec2 _ownPlace{0.0f}; // the anchored position that its placement gave
};

} // namespace Ember

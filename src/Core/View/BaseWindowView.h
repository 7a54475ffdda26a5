#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Ember {

class CanvasGroup;

/// The standard animation of a window: it fades in with a small bounce, and shrinks away. It fades the node's canvas
/// group, which it adds, transparent, when there is none.
class BaseWindowView : public Component {
public:
    explicit BaseWindowView(Node& node);

    Sequence GetShowSequence();
    Sequence GetHideSequence();

private:
    CanvasGroup& _canvasGroup;
};

} // namespace Ember

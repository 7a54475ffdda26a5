#pragma once

#include "Core/View/ViewIds.h"
#include "Engine/Scene/Node.h"

namespace Ember {

/// Makes and owns the roots under which windows and panels are placed. Its node is the safe area, a child of the
/// canvas.
///
/// What stands on the top root is drawn above the windows that lie outside the safe area, so that the top panels of the
/// home screen stay in sight over its full-screen windows; so is a panel that is on top although it lies outside.
class SafeAreaComponent : public Component {
public:
    /// The drawing order of whatever is on top, above the canvas's own 0.
    static constexpr int TopOrder = 1;

    explicit SafeAreaComponent(Node& node);

    Node& DefaultObjects() const { return _defaultObjects; }
    Node& TopObjects() const { return _topObjects; }
    Node& GetParentForPanel(UiPanel panel) const;
    Node& GetParentForWindow(Window window) const;
    /// Gives a panel made under the parent that `GetParentForPanel` chose the drawing order that its place calls for.
    static void SetDrawingOrder(Node& created, UiPanel panel);

private:
    Node& ChooseParent(bool isOutside, bool isOnTop) const;

    Node& _defaultObjects;
    Node& _topObjects;
};

} // namespace Ember

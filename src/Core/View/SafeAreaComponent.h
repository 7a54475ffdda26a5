#pragma once

#include "Core/View/ViewIds.h"
#include "Engine/Scene/Node.h"

namespace Ember {

/// Makes and owns the roots under which windows and panels are placed. Its node is the safe area, a child of the
/// canvas.
class SafeAreaComponent : public Component {
public:
    explicit SafeAreaComponent(Node& node);

    Node& DefaultObjects() const { return _defaultObjects; }
    Node& TopObjects() const { return _topObjects; }
    Node& GetParentForPanel(UiPanel panel) const;
    Node& GetParentForWindow(Window window) const;

private:
    Node& ChooseParent(bool isOutside, bool isOnTop) const;

    Node& _defaultObjects;
    Node& _topObjects;
};

} // namespace Ember

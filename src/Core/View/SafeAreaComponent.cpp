/*
 * Chooses the parent node for windows and panels from the flags in `ViewConfig`. Those that need
 * the safe zone go under one of two rects made here, normal or top, and the others go beside this
 * node, under its parent.
 */
#include "Core/View/SafeAreaComponent.h"

#include "Core/View/ViewConfig.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"

namespace Ember {

SafeAreaComponent::SafeAreaComponent(Node& node)
    : Component(node), _defaultObjects(AddRect(node, "DefaultObjects")), _topObjects(AddRect(node, "TopObjects")) {
    _topObjects.Add<OrderOverride>(TopOrder);
}

Node& SafeAreaComponent::GetParentForPanel(UiPanel panel) const {
    return ChooseParent(ViewConfig::PanelNotNeedSafeZone(panel), ViewConfig::AlwaysTopPanel(panel));
}

Node& SafeAreaComponent::GetParentForWindow(Window window) const {
    return ChooseParent(ViewConfig::WindowNotNeedSafeZone(window), ViewConfig::AlwaysTopWindow(window));
}

// A top panel outside the safe zone is not under `_topObjects` and so misses the order set there;
// it gets the same order on its own node.
void SafeAreaComponent::SetDrawingOrder(Node& created, UiPanel panel) {
    // A template that sets an order of its own keeps it.
    if (ViewConfig::PanelNotNeedSafeZone(panel) && ViewConfig::AlwaysTopPanel(panel) && !created.Find<OrderOverride>())
        created.Add<OrderOverride>(TopOrder);
}

Node& SafeAreaComponent::ChooseParent(bool isOutside, bool isOnTop) const {
    // Being outside wins over being on top, as both rects belong to the safe area.
    if (isOutside)
        return *GetNode().Parent();
    return isOnTop ? _topObjects : _defaultObjects;
}

} // namespace Ember

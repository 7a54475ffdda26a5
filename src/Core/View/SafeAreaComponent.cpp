#include "Core/View/SafeAreaComponent.h"

#include "Core/View/ViewConfig.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"

namespace Ember {

namespace {

Node& AddTopArea(Node& canvas) {
    Node& area = AddRect(canvas, "TopSafeArea");
    area.Add<SafeAreaFitter>();
    return AddRect(area, "TopObjects");
}

} // namespace

// In drawing order: what stays inside the safe area, what a window spreads over the whole canvas, what stays on top
// inside the safe area and what stays on top over the whole canvas. So a full-canvas window leaves the bars above it.
SafeAreaComponent::SafeAreaComponent(Node& node)
    : Component(node),
      _defaultObjects(AddRect(node, "DefaultObjects")),
      _outsideObjects(AddRect(*node.Parent(), "OutsideObjects")),
      _topObjects(AddTopArea(*node.Parent())),
      _outsideTopObjects(AddRect(*node.Parent(), "OutsideTopObjects")) {}

Node& SafeAreaComponent::GetParentForPanel(UiPanel panel) const {
    return ChooseParent(ViewConfig::PanelNotNeedSafeZone(panel), ViewConfig::AlwaysTopPanel(panel));
}

Node& SafeAreaComponent::GetParentForWindow(Window window) const {
    return ChooseParent(ViewConfig::WindowNotNeedSafeZone(window), ViewConfig::AlwaysTopWindow(window));
}

Node& SafeAreaComponent::ChooseParent(bool isOutside, bool isOnTop) const {
    if (isOutside)
        return isOnTop ? _outsideTopObjects : _outsideObjects;
    return isOnTop ? _topObjects : _defaultObjects;
}

} // namespace Ember

/*
 * Walks the trees of the registered canvases into one list of elements, each with the context it
 * inherits, sorted back to front. Drawing runs through the list forwards and the hit test
 * backwards, so both agree on what lies in front. Both refill the same list, so an element must
 * not call either while it is being drawn.
 */
#include "Engine/Ui/UiSystem.h"

#include "Engine/Scene/Node.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/Painter.h"

#include <algorithm>

namespace Ember {

void UiSystem::Draw(DrawList& list, Canvas::Space space, std::uint32_t layerMask) {
    Collect(space, layerMask, true);
    Painter painter(list);
    for (const Visit& visit : _visits) {
        painter.Begin(visit.Context);
        visit.Element->Draw(painter);
    }
}

Node* UiSystem::HitTest(Vec2 screen) {
    Collect(Canvas::Space::Screen, ~0u, false);
    const auto hit = std::find_if(_visits.rbegin(), _visits.rend(), [screen](const Visit& visit) {
        const UiContext& context = visit.Context;
        return context.TakesPointers && visit.Element->IsPointerTarget() &&
               (!context.Clip || context.Clip->Contains(screen)) &&
               context.Frame.Area.Contains(context.Frame.ToLocal(screen));
    });
    return hit != _visits.rend() ? &hit->Element->GetNode() : nullptr;
}

void UiSystem::SettleLayouts() {
    // A wrapped text knows its height only once the first pass has given it a width.
    Layout::Apply(_layouts);
    Layout::Apply(_layouts);
}

void UiSystem::OnLateUpdate(float) {
    Layout::Apply(_layouts);
}

void UiSystem::Collect(Canvas::Space space, std::uint32_t layerMask, bool drawing) {
    _visits.clear();
    for (const Canvas* canvas : _canvases)
        if (canvas->GetSpace() == space && (layerMask >> canvas->GetNode().Layer() & 1u) != 0)
            Collect(canvas->GetNode(), {.Frame = canvas->Frame(), .Drawing = drawing});

    // Position breaks ties, so elements of equal order stay in tree order although the sort itself
    // is not stable.
    const auto order = [](const Visit& visit) { return std::pair(visit.Context.Order, visit.Position); };
    if (!std::ranges::is_sorted(_visits, {}, order))
        std::ranges::sort(_visits, {}, order);
}

void UiSystem::Collect(const Node& node, UiContext context) {
    const std::size_t first = _visits.size();
    for (const auto& component : node.Components()) {
        const auto* element = dynamic_cast<const UiElement*>(component.get());
        if (!element || !element->IsEnabled())
            continue;
        element->Inherit(context);
        _visits.push_back({element, _visits.size(), {}});
    }
    // What is faded out is neither drawn nor hit: the node's own visits are taken back and its
    // children are not walked.
    if (context.Tint.A <= 0.0f) {
        _visits.resize(first);
        return;
    }
    // Handed out only now, so an element also gets what a later component on its node has changed.
    for (std::size_t i = first; i < _visits.size(); ++i)
        _visits[i].Context = context;

    // Kept because the loop overwrites context.Frame, and each child's frame must start from this
    // node's, not from a sibling's.
    const RectFrame frame = context.Frame;
    for (Node* child : node.Children()) {
        // A nested canvas is walked from `_canvases` on its own, and so inherits nothing from this
        // one.
        if (!child->IsActive() || child->Find<Canvas>())
            continue;
        context.Frame = frame.Child(*child, child->Find<RectTransform>());
        Collect(*child, context);
    }
}

} // namespace Ember

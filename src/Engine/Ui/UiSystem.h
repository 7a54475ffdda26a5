#pragma once

#include "Engine/Scene/World.h"
#include "Engine/Text/FontRegistry.h"
#include "Engine/Ui/Canvas.h"

#include <vector>

namespace Ember {

class DrawList;
class Layout;

/// Knows a world's canvases: keeps their layouts in order, draws them and finds what lies under a point.
class UiSystem : public WorldSystem {
public:
    FontRegistry& Fonts() { return _fonts; }

    /// Appends every canvas of that space whose node is in one of the layers, back to front.
    void Draw(DrawList& list, Canvas::Space space, std::uint32_t layerMask = ~0u);
    /// The frontmost node that stops a pointer at this point of the screen, if any.
    Node* HitTest(Vec2 screen);

    void Register(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Unregister(Canvas& canvas) { std::erase(_canvases, &canvas); }
    void Register(Layout& layout) { _layouts.push_back(&layout); }
    void Unregister(Layout& layout) { std::erase(_layouts, &layout); }

    /// Settles every layout now, as the end of the step would, for code that places things by them within the step.
    void SettleLayouts();

    void OnLateUpdate(float) override;

private:
    struct Visit {
        const UiElement* Element;
        std::size_t Position; // in the walk of the tree
        UiContext Context;
    };

    /// Fills `_visits` with what can be seen, in painter's order.
    void Collect(Canvas::Space space, std::uint32_t layerMask, bool drawing);
    void Collect(const Node& node, UiContext context);

    FontRegistry _fonts;
    std::vector<Canvas*> _canvases; // the enabled ones, like the layouts
    std::vector<Layout*> _layouts;
    std::vector<Visit> _visits;
};

} // namespace Ember

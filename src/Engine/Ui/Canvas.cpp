/*
 * Gives a tree of rectangles its root frame and hands drawing state down it. Through `Inherit` a
 * canvas sets order and pointer use afresh, while groups and masks can only fade, lock or cut
 * further what came from above. `GroupsAllowInteraction` walks up the tree instead, when a control
 * asks.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Render/Screen.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/UiSystem.h"

#include <algorithm>

namespace Ember {

RectFrame Canvas::Frame() const {
    if (_space == Space::World) {
        const auto* rect = GetNode().Find<RectTransform>();
        const Vec2 size = rect ? rect->SizeDelta : Vec2(0.0f);
        return {{-size / 2.0f, size / 2.0f}, GetNode().WorldMatrix()};
    }
    const Vec2 screen = glm::max(Vec2(GetWorld().System<Screen>().Size), 1.0f);
    // A 1080 by 2400 screen gives scale 1 and a canvas 2400 high. At 1920 by 1080 the height
    // decides: the scale is 0.5625, and the 1080 units cover 607.5 pixels in the middle.
    const float scale = std::min(screen.x / ReferenceWidth, screen.y / LeastHeight);
    const Vec2 size(ReferenceWidth, screen.y / scale);
    Mat4 matrix(scale);
    matrix[3] = Vec4(screen / 2.0f, 0.0f, 1.0f);
    return {{-size / 2.0f, size / 2.0f}, matrix};
}

void Canvas::Inherit(UiContext& context) const {
    context.Order = Order;
    context.TakesPointers = TakesPointers;
    if (!Visible)
        context.Tint.A = 0.0f;
    // Nothing spills into the bars beside a canvas in a wide window.
    if (_space == Space::Screen)
        context.Clip = context.Frame.ScreenBounds();
}

void Canvas::OnEnable() {
    GetWorld().System<UiSystem>().Register(*this);
}

void Canvas::OnDisable() {
    GetWorld().System<UiSystem>().Unregister(*this);
}

void OrderOverride::Inherit(UiContext& context) const {
    context.Order = Order;
}

void CanvasGroup::Inherit(UiContext& context) const {
    context.Tint.A *= std::clamp(Alpha, 0.0f, 1.0f);
    context.TakesPointers &= TakesPointers;
    if (Grey)
        context.Grey = 1.0f;
}

bool GroupsAllowInteraction(const Node& node) {
    const auto* group = node.Find<CanvasGroup>();
    return (!group || group->Interactable) && (!node.Parent() || GroupsAllowInteraction(*node.Parent()));
}

void RectMask::Inherit(UiContext& context) const {
    Rect clip = context.Frame.ScreenBounds();
    if (context.Clip)
        clip = clip.Intersection(*context.Clip);
    // If the two do not overlap, `Max` can come out below `Min`; this makes the clip empty instead
    // of inverted.
    context.Clip = Rect{clip.Min, glm::max(clip.Min, clip.Max)};
}

void SafeAreaFitter::Fit() {
    const Rect safe = GetWorld().System<Screen>().SafeArea();
    const RectFrame parent = FrameOf(*GetNode().Parent());
    // Insets from the parent's edges, never negative, so the rectangle does not grow past a parent
    // smaller than the safe area.
    const Vec2 low = glm::max(parent.ToLocal(safe.Min) - parent.Area.Min, 0.0f);
    const Vec2 high = glm::max(parent.Area.Max - parent.ToLocal(safe.Max), 0.0f);
    GetRect().Place(Placement::Fill({low.x, low.y, high.x, high.y}));
}

} // namespace Ember

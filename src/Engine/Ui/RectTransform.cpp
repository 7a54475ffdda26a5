/*
 * Works out where a node's rectangle lies by climbing to the nearest node with a canvas and
 * composing frames on the way back down. FrameOf recurses through the parents and passes each
 * one's frame to Child; sizes, hit tests and screen conversions rest on it. Frames are not cached
 * here, so a call costs the node's depth but sees changes made just before it.
 */
#include "Engine/Ui/RectTransform.h"

#include "Engine/Scene/Node.h"
#include "Engine/Ui/Canvas.h"

namespace Ember {

RectFrame RectFrame::Child(const Node& node, const Placement* placement) const {
    static const Placement cover;
    const Placement& place = placement ? *placement : cover;
    const Vec2 size = place.SizeIn(Area.Size());
    Mat4 local = node.LocalMatrix();
    local[3] += Vec4(place.OriginIn(Area) + place.AnchoredPosition, 0.0f, 0.0f);
    // The area is measured from the pivot: a width of 100 with a pivot of 0.25 runs from -25 to
    // 75.
    return {{-place.Pivot * size, (1.0f - place.Pivot) * size}, Matrix * local};
}

Vec2 RectFrame::ToLocal(Vec2 screen) const {
    return glm::inverse(glm::mat2(Matrix)) * (screen - Vec2(Matrix[3]));
}

Rect RectFrame::ScreenBounds() const {
    Rect bounds{ToScreen(Area.Min), ToScreen(Area.Min)};
    // Once the frame is turned, any corner may be the outermost, so all four count.
    for (const Vec2& corner : {Area.Max, Vec2(Area.Min.x, Area.Max.y), Vec2(Area.Max.x, Area.Min.y)}) {
        const Vec2 point = ToScreen(corner);
        bounds = {glm::min(bounds.Min, point), glm::max(bounds.Max, point)};
    }
    return bounds;
}

RectFrame FrameOf(const Node& node) {
    if (const auto* canvas = node.Find<Canvas>())
        return canvas->Frame();
    const RectFrame parent = node.Parent() ? FrameOf(*node.Parent()) : RectFrame{};
    return parent.Child(node, node.Find<RectTransform>());
}

Vec2 RectTransform::Size() const {
    // Equal anchors take no share of the parent, which spares the climb through the ancestors.
    return AnchorMin == AnchorMax ? SizeDelta : SizeIn(ParentFrame().Area.Size());
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    const RectFrame frame = FrameOf(GetNode());
    return frame.Area.Contains(frame.ToLocal(screen));
}

Vec2 RectTransform::AnchoredPositionAt(Vec2 screen) const {
    const RectFrame parent = ParentFrame();
    return parent.ToLocal(screen) - OriginIn(parent.Area);
}

RectFrame RectTransform::ParentFrame() const {
    const Node* parent = GetNode().Parent();
    return parent ? FrameOf(*parent) : RectFrame{};
}

RectTransform& RectOf(Node& node) {
    return node.GetOrAdd<RectTransform>();
}

Node& AddRect(Node& parent, std::string name, const Placement& placement) {
    Node& node = parent.AddChild(std::move(name));
    node.Add<RectTransform>(placement);
    return node;
}

} // namespace Ember

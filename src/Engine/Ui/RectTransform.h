#pragma once

#include "Engine/Scene/Node.h"
#include "Engine/Ui/Placement.h"

#include <string>

namespace Ember {

/// A node's rectangle and the way from its own space, whose origin is the pivot, to that of its canvas's host: screen
/// pixels from the bottom left, or world units.
struct RectFrame {
    Rect Area;
    Mat4 Matrix{1.0f};

    /// The frame of a child node. One without a `RectTransform` covers its parent.
    RectFrame Child(const Node& node, const Placement* placement) const;

    Vec2 ToScreen(Vec2 local) const { return Vec2(Matrix * Vec4(local, 0.0f, 1.0f)); }
    /// Not finite when the frame is scaled to nothing.
    Vec2 ToLocal(Vec2 screen) const;
    Rect ScreenBounds() const;
};

/// The frame of any node under a canvas, worked out from its ancestors now.
RectFrame FrameOf(const Node& node);

/// Makes a node a rectangle of the UI, in reference pixels. The node's own scale and rotation apply about the pivot,
/// and its local position is an offset from the place set here, so that a shake or a jump never disturbs a layout.
class RectTransform : public Component, public Placement {
public:
    explicit RectTransform(Node& node, const Placement& placement = {}) : Component(node), Placement(placement) {}

    void Place(const Placement& placement) { static_cast<Placement&>(*this) = placement; }

    Vec2 Size() const;
    /// Changes `SizeDelta` so that the rectangle has this size along an axis (0 is x), wherever its anchors are.
    void SetSize(int axis, float size) { SizeDelta[axis] += size - Size()[axis]; }

    Rect ScreenRect() const { return FrameOf(GetNode()).ScreenBounds(); }
    bool ContainsScreenPoint(Vec2 screen) const;
    Vec2 ScreenToLocal(Vec2 screen) const { return FrameOf(GetNode()).ToLocal(screen); }

    /// Of the pivot.
    Vec2 ScreenPosition() const { return FrameOf(GetNode()).ToScreen({}); }
    void SetScreenPosition(Vec2 screen) { AnchoredPosition = AnchoredPositionAt(screen); }
    /// The anchored position that would put the pivot on a point of the screen.
    Vec2 AnchoredPositionAt(Vec2 screen) const;

private:
    RectFrame ParentFrame() const;
};

/// The node's rectangle; one that covers the parent is added if it has none.
RectTransform& RectOf(Node& node);

/// A new last child of `parent` with a rectangle.
Node& AddRect(Node& parent, std::string name, const Placement& placement = {});

} // namespace Ember

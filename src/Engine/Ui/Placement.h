#pragma once

#include "Engine/Base/Math.h"

namespace Ember {

/// Points of a rectangle as shares of its size, y up. They serve as anchors, pivots and alignments.
namespace Anchor {
inline const Vec2 TopLeft{0.0f, 1.0f}, Top{0.5f, 1.0f}, TopRight{1.0f, 1.0f};
inline const Vec2 Left{0.0f, 0.5f}, Center{0.5f, 0.5f}, Right{1.0f, 0.5f};
inline const Vec2 BottomLeft{0.0f, 0.0f}, Bottom{0.5f, 0.0f}, BottomRight{1.0f, 0.0f};
} // namespace Anchor

/// Margins, in the order of a sprite's border.
struct Insets {
    float Left = 0.0f, Bottom = 0.0f, Right = 0.0f, Top = 0.0f;

    static Insets All(float margin) { return {margin, margin, margin, margin}; }
    static Insets Sides(float horizontal, float vertical) { return {horizontal, vertical, horizontal, vertical}; }

    Vec2 Min() const { return {Left, Bottom}; }
    Vec2 Total() const { return {Left + Right, Bottom + Top}; }
};

/// Where a rectangle lies in its parent's. The default covers the parent.
struct Placement {
    Vec2 AnchorMin{0.0f}, AnchorMax{1.0f}; // shares of the parent
    Vec2 Pivot{0.5f};                      // share of its own size; it scales and turns about this point
    Vec2 AnchoredPosition{0.0f};           // of the pivot, from the same share of the anchors' rectangle
    Vec2 SizeDelta{0.0f};                  // added to the size of the anchors' rectangle

    /// A fixed size whose centre lies at `position` from the parent's `anchor`.
    static Placement At(Vec2 anchor, Vec2 position, Vec2 size) { return {anchor, anchor, Vec2(0.5f), position, size}; }
    static Placement Centered(Vec2 size, Vec2 position = {}) { return At(Anchor::Center, position, size); }
    /// A fixed size whose own `anchor` point lies at `offset` from the parent's: it hugs that edge or corner.
    static Placement Docked(Vec2 anchor, Vec2 offset, Vec2 size) { return {anchor, anchor, anchor, offset, size}; }
    /// Covers the parent but for the margins.
    static Placement Fill(Insets margins = {});
    /// As wide as the parent, hanging `margins.Top` below its top.
    static Placement TopStrip(float height, Insets margins = {});
    /// As wide as the parent, standing `margins.Bottom` above its bottom.
    static Placement BottomStrip(float height, Insets margins = {});

    Vec2 SizeIn(Vec2 parentSize) const { return (AnchorMax - AnchorMin) * parentSize + SizeDelta; }
    /// The point that `AnchoredPosition` counts from.
    Vec2 OriginIn(const Rect& parent) const {
        return parent.Min + glm::mix(AnchorMin, AnchorMax, Pivot) * parent.Size();
    }
};

} // namespace Ember

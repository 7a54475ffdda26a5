#pragma once

#include "Engine/Ui/UiElement.h"

namespace Ember {

/// Positions are screen pixels from the bottom left.
struct PointerEvent {
    int PointerId = 0;
    Vec2 Position, PressPosition;
    Vec2 Delta; // since the pointer's last event
    /// On a release: the press was taken away, by a scroll view or the input gate, and must not count as a click.
    bool Cancelled = false;
};

/// Makes its node's rectangle a target for pointers. An event goes to the handlers of the nearest node, from the one
/// that was hit upwards, that takes its kind.
class PointerHandler : public UiElement {
public:
    using UiElement::UiElement;

    bool IsPointerTarget() const override { return true; }

    virtual bool TakesPresses() const { return true; }
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every press, wherever it ends.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// Follows the release of a press that ends on the node where it began.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// Sent to the pressed node only: a finger does not hover.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

    /// Also decides who gets the wheel.
    virtual bool TakesDrags(Vec2 /*direction*/) const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Positive notches scroll towards the start.
    virtual void OnScroll(float /*notches*/) {}
};

} // namespace Ember

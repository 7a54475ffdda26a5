#pragma once

#include "Engine/Ui/RectTransform.h"

#include <optional>

namespace Ember {

class Painter;

/// What a node of a canvas inherits from its ancestors.
struct UiContext {
    RectFrame Frame;
    Color Tint;
    float Grey = 0.0f;
    std::optional<Rect> Clip; // screen pixels
    int Order = 0;
    bool TakesPointers = true;
    bool Drawing = false; // false during a hit test
};

/// A component that takes part in drawing a canvas or in its hit test.
class UiElement : public Component {
public:
    using Component::Component;

    RectTransform& GetRect() const { return RectOf(GetNode()); }

    /// Changes the context of this node and of all below it.
    virtual void Inherit(UiContext&) const {}
    virtual void Draw(Painter&) const {}
    /// Whether a pointer on this node's rectangle stops here.
    virtual bool IsPointerTarget() const { return false; }
};

/// An element that draws something in a colour.
class Graphic : public UiElement {
public:
    using UiElement::UiElement;

    Color Tint;
    /// Set on plates and backdrops, which keep presses from what lies behind. A control needs no such graphic.
    bool BlocksPointers = false;

    bool IsPointerTarget() const override { return BlocksPointers; }
};

} // namespace Ember

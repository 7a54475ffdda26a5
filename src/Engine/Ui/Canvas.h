#pragma once

#include "Engine/Ui/UiElement.h"

namespace Ember {

/// The root of a tree of rectangles. On the screen it is always 1080 reference pixels wide and at least 1920 high
/// (2400 at 9:20), centred in a wider window. In the world it is its node's rectangle, in its node's units.
class Canvas : public UiElement {
public:
    static constexpr float ReferenceWidth = 1080.0f, LeastHeight = 1920.0f;

    enum class Space { Screen, World };

    explicit Canvas(Node& node, int order = 0, Space space = Space::Screen)
        : UiElement(node), Order(order), _space(space) {}

    int Order;                 // higher is drawn later
    bool TakesPointers = true; // a canvas in the world never does
    bool Visible = true;

    Space GetSpace() const { return _space; }
    RectFrame Frame() const;
    /// Screen pixels per reference pixel.
    float ScaleFactor() const { return Frame().Matrix[0].x; }

    void Inherit(UiContext& context) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Space _space;
};

/// Lifts a node and all below it out of the painter's order: it is drawn and hit as if on a canvas of this order.
class OrderOverride : public UiElement {
public:
    OrderOverride(Node& node, int order) : UiElement(node), Order(order) {}

    int Order;

    void Inherit(UiContext& context) const override;
};

/// Fades or locks a node and all below it. What is fully transparent takes no presses.
class CanvasGroup : public UiElement {
public:
    explicit CanvasGroup(Node& node, float alpha = 1.0f) : UiElement(node), Alpha(alpha) {}

    float Alpha;
    bool Interactable = true;  // when false the controls below still stop a press, but do not react
    bool TakesPointers = true; // when false presses pass through
    bool Grey = false;

    void Inherit(UiContext& context) const override;
};

/// True unless a group at or above the node is not interactable.
bool GroupsAllowInteraction(const Node& node);

/// Cuts off whatever of its node and those below leaves the rectangle. For screen canvases.
class RectMask : public UiElement {
public:
    using UiElement::UiElement;

    void Inherit(UiContext& context) const override;
};

/// Keeps its rectangle on the part of its screen canvas that no notch or system bar covers.
class SafeAreaFitter : public UiElement {
public:
    using UiElement::UiElement;

protected:
    void OnEnable() override { Fit(); }
    void OnUpdate(float) override { Fit(); }

private:
    void Fit();
};

} // namespace Ember

#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Ui/PointerHandler.h"

#include <memory>

namespace Ember {

struct Sprite;

/// A handler that can be switched off, by itself or by a group above it.
class Control : public PointerHandler {
public:
    using PointerHandler::PointerHandler;

    bool Interactable = true;

    bool CanInteract() const;
};

/// Its node's rectangle as a button. All that is drawn at and below the node sinks under the finger, and turns grey
/// while `Interactable` is off.
class Button : public Control {
public:
    using Control::Control;

    Event<> Clicked;

    float PressedScale = 0.94f; // 1 for a button that does not move, such as a backdrop
    bool GreyWhenDisabled = true;
    /// For a component that swaps the sprite of the button's image itself.
    std::shared_ptr<const Sprite> PressedSprite, DisabledSprite;

    void Inherit(UiContext& context) const override;
    void OnPointerDown(const PointerEvent&) override { _held = CanInteract(); }
    void OnPointerUp(const PointerEvent&) override { _held = false; }
    void OnPointerEnter(const PointerEvent&) override { _outside = false; }
    void OnPointerExit(const PointerEvent&) override { _outside = true; }
    void OnPointerClick(const PointerEvent&) override;

    bool IsHeld() const { return _held; }

protected:
    void OnUpdate(float) override;
    void OnDisable() override;

private:
    bool _held = false, _outside = false;
    float _depth = 0.0f; // 0 at rest, 1 fully pressed
};

} // namespace Ember

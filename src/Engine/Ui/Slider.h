#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/Handle.h"
#include "Engine/Ui/Button.h"

namespace Ember {

/// A value in a range, shown from left to right. It is a plain progress bar until `Interactable` is set.
class Slider : public Control {
public:
    /// `fill` grows from the left of its parent, and the optional `knob` rides along its own.
    Slider(Node& node, RectTransform& fill, RectTransform* knob = nullptr);

    Event<float> ValueChanged;

    float Value() const { return _value; }
    /// Clamps to the range.
    void SetValue(float value);
    void SetRange(float min, float max);
    float NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0.0f; }

    bool IsPointerTarget() const override { return Interactable; }
    bool TakesPresses() const override { return Interactable; }
    bool TakesDrags(Vec2) const override { return Interactable; }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void PlaceParts();

    Handle<RectTransform> _fill, _knob;
    float _min = 0.0f, _max = 1.0f, _value = 0.0f;
};

} // namespace Ember

/*
 * Keeps a value within a range and shows its share by moving the anchors of the fill and the knob.
 * Drags and range changes all pass through SetValue, which places the parts before it raises
 * ValueChanged.
 */
#include "Engine/Ui/Slider.h"

#include "Engine/Scene/Node.h"

#include <algorithm>
#include <cmath>

namespace Ember {

Slider::Slider(Node& node, RectTransform& fill, RectTransform* knob) : Control(node), _fill(&fill), _knob(knob) {
    Interactable = false;
    PlaceParts();
}

void Slider::SetValue(float value) {
    // std::clamp would let a NaN through, and a drag on a frame of no width can yield one as 0 /
    // 0.
    value = std::isnan(value) ? _min : std::clamp(value, _min, _max);
    const bool changed = value != _value;
    _value = value;
    // Needed even for an unchanged value: 5 moves from a half to a quarter when the range 0 to 10
    // becomes 0 to 20.
    PlaceParts();
    if (changed)
        ValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = std::max(min, max);
    SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!CanInteract())
        return;
    const RectFrame frame = FrameOf(GetNode());
    SetValue(std::lerp(_min, _max, (frame.ToLocal(event.Position).x - frame.Area.Min.x) / frame.Area.Size().x));
}

void Slider::PlaceParts() {
    const float share = NormalizedValue();
    if (_fill) {
        _fill->AnchorMax.x = share;
        _fill->GetNode().SetActive(share > 0.0f);
    }
    if (_knob)
        _knob->AnchorMin.x = _knob->AnchorMax.x = share;
}

} // namespace Ember

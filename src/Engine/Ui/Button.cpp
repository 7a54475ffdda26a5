/*
 * Sinks and greys a button as it is drawn. Pointer events set flags, `OnUpdate` eases them into a
 * depth, and `Inherit` scales by it. Press and click both ask `CanInteract`, so a lock set between
 * them stops the click.
 */
#include "Engine/Ui/Button.h"

#include "Engine/Ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Ember {
namespace {

constexpr float SinkPerStep = 0.5f, RisePerStep = 0.2f;
constexpr float DisabledBrightness = 0.85f;

} // namespace

bool Control::CanInteract() const {
    return Interactable && GroupsAllowInteraction(GetNode());
}

void Button::Inherit(UiContext& context) const {
    // The target keeps its full size, or a press near the edge would slip off it.
    if (!context.Drawing)
        return;
    if (!Interactable && GreyWhenDisabled) {
        context.Grey = 1.0f;
        context.Tint = context.Tint * Color{DisabledBrightness, DisabledBrightness, DisabledBrightness, 1.0f};
    }
    if (_depth <= 0.0f)
        return;
    const float scale = std::lerp(1.0f, PressedScale, _depth);
    Mat4 aboutCenter(scale);
    // Shifts the scaled frame so that its centre stays put: at scale 0.94 a centre of 100 becomes
    // 94 + 6.
    aboutCenter[3] = Vec4(context.Frame.Area.Center() * (1.0f - scale), 0.0f, 1.0f);
    context.Frame.Matrix *= aboutCenter;
}

void Button::OnPointerClick(const PointerEvent&) {
    if (CanInteract())
        Clicked.Raise();
}

void Button::OnUpdate(float) {
    // Counted in updates, not time: two sink it fully, about five bring it back.
    _depth = std::clamp(_depth + (_held && !_outside ? SinkPerStep : -RisePerStep), 0.0f, 1.0f);
}

void Button::OnDisable() {
    _held = false;
    _depth = 0.0f;
}

} // namespace Ember

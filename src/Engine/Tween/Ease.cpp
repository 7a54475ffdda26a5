/*
 * Maps a linear progress to an eased one. Evaluate splits the enum value into a family, whose
 * curve it takes from InCurves, and a variant that says how to mirror it. This needs Linear first
 * in the enum and each family in the order In, Out, InOut.
 */
#include "Engine/Tween/Ease.h"

#include "Engine/Base/Math.h"

#include <cmath>

namespace Ember {
namespace {

// The arcs are parabolas that meet at 1: 7.5625 is 2.75 squared, so half a unit from the second
// center adds 0.25 to the floor of 0.75.
float BounceOut(float t) {
    const auto arc = [t](float center, float floor) {
        const float offset = t - center / 2.75f;
        return 7.5625f * offset * offset + floor;
    };
    if (t < 1.0f / 2.75f)
        return arc(0.0f, 0.0f);
    if (t < 2.0f / 2.75f)
        return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The "in" curve of each family, in the order of the enum; the other two are mirrored from it.
constexpr float (*InCurves[])(float) = {
    [](float t) { return 1.0f - std::cos(t * Pi / 2.0f); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10.0f * t - 10.0f); },
    [](float t) { return 1.0f - std::sqrt(1.0f - t * t); },
    [](float t) { return -std::exp2(10.0f * t - 10.0f) * std::sin((t - 1.075f) * 2.0f * Pi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1.0f - BounceOut(1.0f - t); },
};

} // namespace

float Evaluate(Ease ease, float progress) {
    // The ends are answered here because some curves miss them: the exponential one gives 2^-10 at
    // 0.
    if (ease == Ease::Linear || progress <= 0.0f || progress >= 1.0f)
        return Clamp01(progress);
    // InOutQuad is 6, so index 5 selects family 1 and variant 2.
    const int index = static_cast<int>(ease) - 1;
    const auto in = InCurves[index / 3];
    switch (index % 3) {
    case 0:
        return in(progress);
    case 1:
        return 1.0f - in(1.0f - progress);
    default:
        return progress < 0.5f ? in(2.0f * progress) / 2.0f : 1.0f - in(2.0f - 2.0f * progress) / 2.0f;
    }
}

} // namespace Ember

#pragma once

#include <algorithm>
#include <cmath>

namespace Ember::MathfExtensions {

/// Rounds a stat bonus (halves to even) without ever letting it vanish: 0 and 0.4 give 1, -0.2 gives -1.
inline float RoundMinOne(float value) {
    const float rounded = std::nearbyint(value);
    return value >= 0 ? std::max(rounded, 1.0f) : std::min(rounded, -1.0f);
}

} // namespace Ember::MathfExtensions

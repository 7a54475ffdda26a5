#pragma once

namespace Ember::AnimCalcUtils {

/// For tweens that were timed by hand at 60 frames a second.
constexpr float FramesToSec(int frames) {
    return static_cast<float>(frames) * 0.016666668f;
}

} // namespace Ember::AnimCalcUtils

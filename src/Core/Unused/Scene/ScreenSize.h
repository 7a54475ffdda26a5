/*
 * Classifies a screen by its width-to-height ratio, with the safe area's ratio worked out apart
 * from the full screen's. Size and SafeArea must have a height above zero before a ratio is asked
 * for.
 */
#pragma once

#include "Engine/Base/Math.h"

namespace Ember {

/// The shape of a screen. A ratio is width over height.
struct ScreenSize {
    static constexpr float TabletRatio = 4.0f / 3.0f;
    static constexpr float WideRatio = 16.0f / 9.0f;
    static constexpr float UltraWideRatio = 7.0f / 3.0f;
    static constexpr float DefaultRatio = 0.5625f;

    // Pixels.
    Vec2 Size;
    Rect SafeArea;

    float Width() const { return Size.x; }
    float Height() const { return Size.y; }
    float Ratio() const { return Width() / Height(); }
    float SafeAreaWidth() const { return SafeArea.Width(); }
    float SafeAreaHeight() const { return SafeArea.Height(); }
    float SafeAreaRatio() const { return SafeAreaWidth() / SafeAreaHeight(); }

    // A 1920 by 1200 screen has 1.6 and passes; 1920 by 1080 has about 1.78 and does not.
    bool UseTabletConstraint() const { return Ratio() <= 5.0f / 3.0f; }
    bool TabletOrLess() const { return Ratio() <= TabletRatio; }
    // Just under 4:3, so an exact tablet screen (1.333) does not count as smaller.
    bool SmallerThanTablet() const { return Ratio() < 1.32f; }
    bool SmallerThanFhd() const { return Ratio() < 1.76f; }
};

} // namespace Ember

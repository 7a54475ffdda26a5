#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/World.h"

namespace Ember {

/// The area that the game is shown in. Screen positions are its pixels, from the bottom left.
class Screen : public WorldSystem {
public:
    Vec2 Size{1080.0f, 2400.0f};
    /// Pixels that a notch or a system bar covers: left, bottom, right, top.
    Vec4 UnsafeMargins{0.0f};

    float Aspect() const { return Size.x / Size.y; }
    Rect SafeArea() const { return {Vec2(UnsafeMargins), Size - Vec2(UnsafeMargins.z, UnsafeMargins.w)}; }
};

} // namespace Ember

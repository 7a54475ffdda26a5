#pragma once

#include "Engine/Base/Math.h"

#include <cstdint>

namespace Ember {

/// Seeded random numbers (SplitMix64), the same on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// A seed from the system's entropy.
    static std::uint64_t NewSeed();

    std::uint64_t NextBits();
    /// In [0, 1).
    float Value();
    double NextDouble();
    /// In [min, max); `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    Vec2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

} // namespace Ember

/*
 * Turns a 64-bit counter into scrambled bits and derives every other draw from them, so equal
 * seeds and equal calls give equal results.
 */
#include "Engine/Base/Random.h"

#include <random>

namespace Ember {

std::uint64_t Random::NewSeed() {
    std::random_device entropy;
    return std::uint64_t{entropy()} << 32 | entropy();
}

std::uint64_t Random::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float Random::Value() {
    // Keeps the top 24 bits, as many as a float holds exactly, so the largest result is 1 - 2^-24
    // and never rounds up to 1.
    return static_cast<float>(NextBits() >> 40) * 0x1p-24f;
}

double Random::NextDouble() {
    return static_cast<double>(NextBits() >> 11) * 0x1p-53;
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Widened before subtracting, since the span between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

float Random::Range(float min, float max) {
    return Lerp(min, max, Value());
}

Vec2 Random::InsideUnitCircle() {
    // Points in the square's corners are drawn again, which keeps the spread even over the disc;
    // the number of draws used therefore varies.
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1.0f)
            return point;
    }
}

} // namespace Ember

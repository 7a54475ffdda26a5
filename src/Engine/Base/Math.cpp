/*
 * Vector, rotation and colour helpers, in which degenerate input yields a fixed value instead of a
 * division by zero. The two Normalized overloads share one template, and LookRotation relies on
 * the exact zero vector that it returns to detect directions it cannot use.
 */
#include "Engine/Base/Math.h"

#include <charconv>
#include <utility>

namespace Ember {
namespace {

constexpr float ShortestLength = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    // Anything not longer than ShortestLength becomes exactly zero, so callers may compare the
    // result with Vec3(0.0f).
    const float length = glm::length(vector);
    return length > ShortestLength ? vector / length : Vector(0.0f);
}

} // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}

Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}

float MoveTowards(float from, float to, float maxDistance) {
    // The last step lands exactly on the target, so repeated calls do not swing around it: from 0
    // to -5 by at most 2 gives -2, -4, -5.
    return std::abs(to - from) <= maxDistance ? to : from + std::copysign(maxDistance, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance) {
    const float distance = glm::distance(from, to);
    // The second test matters when maxDistance is negative: equal points would otherwise divide by
    // zero.
    return distance <= maxDistance || distance == 0.0f ? to : from + (to - from) / distance * maxDistance;
}

Quat FromEulerDegrees(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, WorldUp) * glm::angleAxis(angles.x, WorldRight) *
           glm::angleAxis(angles.z, WorldForward);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0.0f))
        return glm::identity<Quat>();
    // The cross product is zero when forward runs along up, as when looking straight up with the
    // default; WorldRight then fills in.
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3(0.0f))
        x = WorldRight;
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, std::uint32_t> names[] = {
        {"white", 0xFFFFFF}, {"black", 0x000000},  {"red", 0xFF0000},    {"green", 0x00FF00},
        {"blue", 0x0000FF},  {"yellow", 0xFFEB04}, {"orange", 0xFF8000}, {"grey", 0x808080}};
    for (const auto& [name, rgb] : names) {
        if (text == name)
            return Hex(rgb);
    }
    if (!text.starts_with('#'))
        return std::nullopt;

    text.remove_prefix(1);
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    // Requiring the parse to reach the end rejects trailing characters such as the g in "#12g"; a
    // lone "#" fails with an error.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    switch (text.size()) {
    case 3:
        // Each digit is doubled: F80 gives 0xFF0000 + 0x8800 + 0, which is FF8800.
        return Hex((value & 0xF00) * 0x1100 + (value & 0xF0) * 0x110 + (value & 0xF) * 0x11);
    case 6:
        return Hex(value);
    case 8:
        return Hex(value >> 8, static_cast<float>(value & 0xFF) / 255.0f);
    default:
        return std::nullopt;
    }
}

} // namespace Ember

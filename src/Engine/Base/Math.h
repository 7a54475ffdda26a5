#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Ember {

// The world is left-handed: x right, y up, z away from the viewer.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr Vec3 WorldRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 WorldUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 WorldForward{0.0f, 0.0f, 1.0f};

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: an amount outside 0..1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float amount) {
    return from + (to - from) * amount;
}

/// Where `value` lies between the bounds, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// The zero vector for one too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

float MoveTowards(float from, float to, float maxDistance);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxDistance);

/// Rolls about z, then pitches about x, then turns about y.
Quat FromEulerDegrees(Vec3 degrees);

/// The rotation that turns +z into `forward`; none for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = WorldUp);

/// An sRGB colour with straight alpha, each channel in 0..1.
struct Color {
    float R = 1.0f;
    float G = 1.0f;
    float B = 1.0f;
    float A = 1.0f;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1.0f) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFu) / 255.0f; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return Hex(0); }
    static constexpr Color Clear() { return Hex(0, 0.0f); }
    static constexpr Color FromVec4(Vec4 value) { return {value.x, value.y, value.z, value.w}; }

    /// Reads "#RGB", "#RRGGBB", "#RRGGBBAA" or a plain name such as "red".
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Vec4 ToVec4() const { return {R, G, B, A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    bool operator==(const Color&) const = default;
};

inline Color Lerp(Color from, Color to, float amount) {
    return Color::FromVec4(Lerp(from.ToVec4(), to.ToVec4(), amount));
}

/// An axis-aligned rectangle.
struct Rect {
    Vec2 Min{0.0f};
    Vec2 Max{0.0f};

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    float Width() const { return Max.x - Min.x; }
    float Height() const { return Max.y - Min.y; }
    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) * 0.5f; }
    bool IsEmpty() const { return Max.x <= Min.x || Max.y <= Min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x < Max.x && point.y >= Min.y && point.y < Max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(Min, other.Min), glm::min(Max, other.Max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Expanded(Vec2 margin) const { return {Min - margin, Max + margin}; }
    bool operator==(const Rect&) const = default;
};

} // namespace Ember

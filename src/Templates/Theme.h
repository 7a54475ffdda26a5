#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Text/TextStyle.h"

#include <string>

namespace Ember {

enum class Rarity;

/// A text's style and colour. Start from one of the theme's, as in `Theme::Body().Sized(36).Left()`.
/// A text that would not fit its rectangle shrinks, since translations differ in length.
struct TextLook {
    TextStyle Style;
    Color Tint;

    TextLook Sized(float size) const;
    TextLook Tinted(Color tint) const;
    TextLook Left() const;
    TextLook Right() const;
    TextLook Top() const;
    TextLook Wrapped() const;
    /// Wrapped only between words, so that a word too long for its line shrinks the text rather than breaking: for a
    /// short label, as on a button or a card.
    TextLook WrappedAtWords() const;
};

/// The colours, sizes and text styles of the UI. The colours are those of art/palette.py.
namespace Theme {

inline constexpr Color Ink = Color::Hex(0x2E1F33);
inline constexpr Color Cream = Color::Hex(0xFFF3D6);
inline constexpr Color Parchment = Color::Hex(0xF2DCAA);
inline constexpr Color Wood = Color::Hex(0xA86A3A);
inline constexpr Color WoodDark = Color::Hex(0x6E4130);
inline constexpr Color Night = Color::Hex(0x433B61);
inline constexpr Color NightDark = Color::Hex(0x2F2947);
inline constexpr Color Red = Color::Hex(0xE8453C);
inline constexpr Color Orange = Color::Hex(0xFF7F24);
inline constexpr Color Gold = Color::Hex(0xFFC531);
inline constexpr Color Green = Color::Hex(0x5CC23C);
inline constexpr Color Teal = Color::Hex(0x35C4B5);
inline constexpr Color Blue = Color::Hex(0x3A8DF0);
inline constexpr Color Purple = Color::Hex(0x9A55E6);
inline constexpr Color Player = Color::Hex(0x2F86FF);
inline constexpr Color Enemy = Color::Hex(0xF2392F);
inline constexpr Color Dim = Color::Hex(0x1A1022, 0.78f);

// For outlined text.
inline constexpr Color Good = Color::Hex(0x9BE65A);
inline constexpr Color Bad = Color::Hex(0xFF7A66);
inline constexpr Color Highlight = Color::Hex(0xFFE680);

/// The least side of anything that is tapped.
inline constexpr float TouchSize = 120.0f;
inline constexpr Vec2 ButtonSize{400.0f, 150.0f};
inline constexpr Vec2 CardSize{240.0f, 300.0f};

// Heavy and white with a dark outline: legible on anything.
TextLook Display(); // 110
TextLook Title();   // 68
TextLook Heading(); // 52
TextLook Value();   // 42
TextLook Small();   // 32

// Without an outline. The bodies wrap.
TextLook Body();       // 40, brown: on parchment
TextLook BodyOnDark(); // 40, cream
TextLook Caption();    // 34, light brown: on parchment

Color ColorOf(Rarity rarity);
std::string CardSprite(Rarity rarity);
std::string FrameSprite(Rarity rarity);

} // namespace Theme

} // namespace Ember

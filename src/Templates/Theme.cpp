/*
 * Holds the text styles and the rarity looks of the interface. A TextLook is a value: its
 * modifiers return a changed copy, so calls can be chained and the named styles serve as starting
 * points that a caller adapts. The tint and the sprite names of a rarity come from a single table,
 * so cards, frames and colours stay in step.
 */
#include "Templates/Theme.h"

#include "Core/Model/UnitKinds.h"

#include <array>

namespace Ember {

namespace {

// Text may shrink to half its size: a size of 110 allows 55.
constexpr float LeastShrink = 0.5f;

// The look comes in by value, so the change touches a copy and the caller's look stays as it was.
template <class Change>
TextLook Changed(TextLook look, Change change) {
    change(look.Style);
    return look;
}

TextLook Plain(float size, Color tint) {
    TextLook look{{}, tint};
    look.Style.FontName = "text_bold";
    return look.Sized(size);
}

// Starts from Plain to get the sizes, then replaces the font. The named styles pass a larger
// outline the smaller the text is: 0.085 at 110, 0.125 at 32.
TextLook Outlined(float size, float outline) {
    TextLook look = Plain(size, Color::White());
    look.Style.FontName = "text_black";
    look.Style.Effects = {outline, Theme::Ink, {0.0f, -0.06f}, Theme::Ink};
    return look;
}

struct RarityLook {
    const char* Name;
    Color Tint;
};

// The rarity's value minus one is the index, so the rows must follow the order of the enum, with
// Common as 1 taking the first. The table is static, which keeps the returned reference valid.
const RarityLook& LookOf(Rarity rarity) {
    static constexpr std::array<RarityLook, 6> Looks{{{"common", Color::Hex(0x9AA7B8)},
                                                      {"uncommon", Theme::Green},
                                                      {"rare", Theme::Blue},
                                                      {"epic", Theme::Purple},
                                                      {"legend", Color::Hex(0xFFB020)},
                                                      {"myth", Color::Hex(0xF0435F)}}};
    // A reward without a rarity looks common.
    return Looks[static_cast<std::size_t>(std::clamp(rarity, Rarity::Common, Rarity::Myth)) - 1];
}

} // namespace

TextLook TextLook::Sized(float size) const {
    return Changed(*this, [size](TextStyle& style) {
        style.Size = size;
        style.MinSize = size * LeastShrink;
    });
}

TextLook TextLook::Tinted(Color tint) const {
    return {Style, tint};
}

TextLook TextLook::Left() const {
    return Changed(*this, [](TextStyle& style) { style.Align = HorizontalAlign::Left; });
}

TextLook TextLook::Right() const {
    return Changed(*this, [](TextStyle& style) { style.Align = HorizontalAlign::Right; });
}

TextLook TextLook::Top() const {
    return Changed(*this, [](TextStyle& style) { style.Vertical = VerticalAlign::Top; });
}

TextLook TextLook::Wrapped() const {
    return Changed(*this, [](TextStyle& style) { style.Wrap = true; });
}

TextLook TextLook::WrappedAtWords() const {
    return Changed(*this, [](TextStyle& style) {
        style.Wrap = true;
        style.WrapWithinWords = false;
    });
}

namespace Theme {

TextLook Display() {
    return Outlined(110, 0.085f);
}
TextLook Title() {
    return Outlined(68, 0.095f);
}
TextLook Heading() {
    return Outlined(52, 0.1f);
}
TextLook Value() {
    return Outlined(42, 0.11f);
}
TextLook Small() {
    return Outlined(32, 0.125f);
}
TextLook Body() {
    return Plain(40, WoodDark).Wrapped();
}
TextLook BodyOnDark() {
    return Body().Tinted(Cream);
}
TextLook Caption() {
    return Plain(34, Wood);
}

Color ColorOf(Rarity rarity) {
    return LookOf(rarity).Tint;
}
std::string CardSprite(Rarity rarity) {
    return std::string("card_") + LookOf(rarity).Name;
}
std::string FrameSprite(Rarity rarity) {
    return std::string("frame_") + LookOf(rarity).Name;
}

} // namespace Theme

} // namespace Ember

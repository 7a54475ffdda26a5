#pragma once

#include "Engine/Text/ShapedText.h"
#include "Engine/Ui/UiElement.h"

#include <optional>
#include <string>
#include <utility>

namespace Ember {

/// A text in its node's rectangle. It is shaped only when it is measured or drawn.
class TextLabel : public Graphic {
public:
    explicit TextLabel(Node& node, std::string text = {}, TextStyle style = {}, Color tint = Color::White());

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    const TextStyle& Style() const { return _style; }
    /// The style, to be changed at once; do not keep the reference.
    TextStyle& EditStyle();

    /// At the full font size, wrapped at `width` if the style wraps.
    Vec2 PreferredSize(float width) const { return Shaped().Measure(width); }
    /// The font size that the text takes in its rectangle when no largest size holds it down.
    float FittingSize() const;
    /// Holds the text at or below this font size, as when it is set in one size with others; 0 lets it be.
    void SetLargestSize(float size);
    /// The text as it lies in the rectangle now.
    const TextLayout& GetLayout() const { return LayoutIn(FrameOf(GetNode()).Area); }

    void Draw(Painter& painter) const override;

private:
    const ShapedText& Shaped() const;
    const TextLayout& LayoutIn(const Rect& area) const;

    std::string _text;
    TextStyle _style;
    mutable std::optional<ShapedText> _shaped;
    float _largestSize = 0.0f;
    mutable std::optional<Rect> _laidOutIn;
    mutable TextLayout _layout;
    mutable std::optional<std::pair<Rect, float>> _fitting; // a rectangle, and the size that the text takes in it
};

} // namespace Ember

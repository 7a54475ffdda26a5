#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Ui/UiElement.h"

#include <memory>
#include <optional>

namespace Ember {

struct Sprite;

/// A sprite over its node's rectangle, sliced if the sprite has borders, or plain colour without a sprite.
class Image : public Graphic {
public:
    /// How `FillAmount` uncovers the image: from the left, from the bottom, or clockwise from the top.
    enum class Fill { Horizontal, Vertical, Radial };

    explicit Image(Node& node, std::shared_ptr<const Sprite> sprite = nullptr, Color tint = Color::White());

    std::shared_ptr<const Sprite> Picture;
    std::shared_ptr<const Sprite> OverridePicture; // drawn in its place while set
    std::optional<Color> BottomTint;               // makes a gradient down from `Tint`, whose alpha fades both
    float BorderScale = 1.0f;                      // reference pixels per texel of a sliced border
    bool PreserveAspect = false;                   // the whole sprite, centred and unsliced
    bool Grey = false;
    BlendMode Blend = BlendMode::Alpha;
    Fill FillMethod = Fill::Horizontal;
    float FillAmount = 1.0f;

    void Draw(Painter& painter) const override;
};

} // namespace Ember

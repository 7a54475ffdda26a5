#pragma once

#include "Core/User/UserCards.h"
#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

namespace Ember {

class Button;
class Image;
class Slider;
class TextLabel;
struct Sprite;

/// A card of the collection, the deck or a popup: portrait, level and the shards towards the next level.
class MetaCardView : public Component {
public:
    using Click = std::function<void(UserCardData&)>;

    struct Parts {
        TextLabel& LevelText;
        TextLabel& ShardsCountText;
        class Image& UnitImage;
        Image& Bg;
        Image& Rim;
        Node& NotCollected;
        Button& Click;
        Slider& ShardsProgress;
        Node& ShardsFilledProgress;
        Node& UpgradeIcon;
        Node& Highlight;
    };

    MetaCardView(Node& node, const Parts& parts);

    /// `shardsTarget` 0 or less marks the last level.
    void Setup(UserCardData& card, int shardsTarget, std::shared_ptr<const Sprite> portrait,
               std::shared_ptr<const Sprite> background, Click onClick);
    void SetRim(Color tint);
    /// Writes the level caption again, in the current language.
    void TranslateTerms();

    UserCardData* Model() const { return _model; }
    std::shared_ptr<const Sprite> UnitSprite() const;
    std::shared_ptr<const Sprite> BgSprite() const;
    Color RimTint() const;
    Node& Highlight() const { return _parts.Highlight; }

private:
    Parts _parts;
    Click _onClick;
    UserCardData* _model = nullptr; // cards keep their addresses in the collection
};

/// Makes a card view under a node.
using MetaCardTemplate = std::function<MetaCardView&(Node& parent)>;

} // namespace Ember

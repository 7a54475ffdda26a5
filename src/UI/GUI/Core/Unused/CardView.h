#pragma once

#include "Core/Model/Unused/RunModeModels.h"
#include "Engine/Ui/Button.h"

namespace Ember {

class AnimatedClickButton;
class Image;
class TextLabel;

/// What a card to choose from says.
struct CardContent {
    std::string Id;
    std::shared_ptr<const Sprite> Icon;
    std::string Title, Description;
};

/// The parts that show a `CardContent`.
struct CardContentView {
    Button& Click;
    Image& Icon;
    TextLabel &Title, &Description;

    void Show(const CardContent& content) const;
};

/// A level-up card, with a star for each level that the player already has of it.
class CardView : public Component {
public:
    using Click = std::function<void(CardView&)>;

    struct RarityFrame {
        Node& Root;
        std::vector<Node*> Stars;
    };
    struct Parts {
        CardContentView Content;
        AnimatedClickButton& Animated;
        RarityFrame Common, Epic, Legendary;
        Node* ElixirIcon = nullptr;
        float HidingDuration = 0.3f;
    };

    CardView(Node& node, Parts parts);

    /// Throws for a rarity that has no frame.
    void Setup(const CardContent& content, CardRarity rarity, Click onClick, const CardModel* model);
    void SetupForEvent(std::string eventId, const CardContent& content, CardRarity rarity, Click onClick,
                       const CardModel* model);
    void EnableElixirIcon(bool isShown);
    void SetInteractable(bool isInteractable);
    void HideWithAnimation();

    const std::string& Id() const { return _id; }
    const std::string& EventId() const { return _eventId; }
    const CardModel* Model() const { return _model; }
    Button& GetButton() const { return _parts.Content.Click; }

private:
    const RarityFrame& FrameFor(CardRarity rarity) const;

    Parts _parts;
    std::string _id, _eventId;
    const CardModel* _model = nullptr;
    Click _onClick;
};

/// A card that gives or takes a stat.
class CardStatsView : public Component {
public:
    using Click = std::function<void(CardStatsView&)>;

    struct Parts {
        CardContentView Content;
        Node &Give, &Take;
    };

    CardStatsView(Node& node, const Parts& parts);

    void Initialize(const CardContent& content, CardViewType type, Click onClick);
    const std::string& Id() const { return _id; }

private:
    Parts _parts;
    std::string _id;
    Click _onClick;
};

} // namespace Ember

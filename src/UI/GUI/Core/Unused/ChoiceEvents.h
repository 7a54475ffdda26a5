#pragma once

#include "Core/Model/UnitKinds.h"
#include "Core/Model/Unused/ChoiceEventModels.h"
#include "Core/View/BaseUIController.h"
#include "Engine/Ui/Button.h"

#include <map>

namespace Ember {

class AnimatedClickButton;
class ISoundManager;
class Image;
class TextLabel;
struct Sprite;

enum class ChoiceSelectState { Wait, Select, Selected };

/// A picture for each rarity.
struct LevelSprites {
    std::map<Rarity, std::shared_ptr<const Sprite>> SpritesForLevel;
};

/// Two debuffs to choose between, and the buff that comes with either.
class ChoicePanel : public BaseUIController {
public:
    struct Parts {
        TextLabel &FirstDebuff, &SecondDebuff, &Buff;
        Button &FirstDebuffButton, &SecondDebuffButton;
    };

    ChoicePanel(Node& node, const Parts& parts) : BaseUIController(node), _parts(parts) {}

    const Parts& GetParts() const { return _parts; }

private:
    Parts _parts;
};

/// One row of a choice card: an icon and its words.
class ChoiceEventCardIconView : public Component {
public:
    ChoiceEventCardIconView(Node& node, Image& icon, TextLabel* description)
        : Component(node), _icon(icon), _description(description) {}

    /// An empty description hides the row's words.
    void Setup(std::shared_ptr<const Sprite> icon, const std::string& description);

private:
    Image& _icon;
    TextLabel* _description;
};

/// One answer of a step of a choice event, as a card that can be dimmed and picked.
class ChoiceEventCardView : public Component {
public:
    static constexpr float FadeTime = 0.2f; // s

    struct Parts {
        TextLabel &Header, &Description;
        TextLabel* Additional = nullptr;
        Button& Click;
        AnimatedClickButton& Animated;
        Image& Fader;
        Image* AdditionalFader = nullptr;
        float TransparentAlpha = 0.5f; // of a card dimmed partly
        std::vector<ChoiceEventCardIconView*> Icons;
    };
    struct IconData {
        std::shared_ptr<const Sprite> Icon;
        std::string Text;
    };

    ChoiceEventCardView(Node& node, Parts parts, ISoundManager& sound);

    /// Logs when the icon data does not match the card's rows, and leaves the rows as they are.
    void Setup(const EventBehaviourVariantModel& variant, std::string header, std::string description,
               const std::optional<std::vector<IconData>>& icons, const std::optional<std::string>& additional);

    Task<> FadeIn() { return Fade(0.0f); }
    Task<> FadeOut() { return Fade(1.0f); }
    Task<> FadeOutPartly() { return Fade(_parts.TransparentAlpha); }
    /// The press feedback only; the button keeps its state.
    void SetInteractable(bool isInteractable);
    /// The card turns over.
    void ActivateTurnAnimation();

    /// Throws before an answer is set.
    const std::string& VariantId() const;
    const std::optional<EventBehaviourVariantModel>& Variant() const { return _variant; }
    Button& GetButton() const { return _parts.Click; }

    Event<const EventBehaviourVariantModel&> OnClick;

private:
    Task<> Fade(float alpha);

    Parts _parts;
    ISoundManager& _sound;
    std::optional<EventBehaviourVariantModel> _variant;
};

} // namespace Ember

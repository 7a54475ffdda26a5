#pragma once

#include "Core/Model/StatName.h"
#include "Engine/Scene/Component.h"

namespace Ember {

class AnimatedClickButton;
class Image;
class ISoundManager;
class PointEventsReceiver;
class TextLabel;

/// One stat of the upgrades window. A press buys at once; held, it buys again and again.
class UpgradeCard final : public Component {
public:
    struct Parts {
        StatName Stat;
        PointEventsReceiver& Receiver; // the whole card
        TextLabel& LevelText;
        TextLabel& PriceText;
        TextLabel& BonusText;
        AnimatedClickButton& Button;
        Image& ButtonFace;
        Node* NormalState;
        Node* MaxState;
        float HoldDelay = 0.5f;        // s before a hold repeats
        float UpgradeInterval = 0.05f; // s between repeats
    };

    UpgradeCard(Node& node, Parts parts, ISoundManager& sound);

    void Setup(StatName stat, int price, float value, const std::string& levelText, bool isMax, bool enoughMoney);
    void SetInteractable(bool value);
    /// Ends a hold.
    void OnPointerUp();

    StatName Stat() const { return _parts.Stat; }
    bool IsHolding() const { return _isHolding; }

    Event<StatName> Clicked;

private:
    void OnPointerDown();
    void Click();
    void OnUpdate(float deltaTime) override;

    Parts _parts;
    ISoundManager& _sound;
    bool _isHolding = false;
    float _holdTimer = 0;
    bool _isFastUpgrading = false;
    float _upgradeTimer = 0;
};

} // namespace Ember

#pragma once

#include "Core/Model/MetaConfigs.h"
#include "Core/View/BaseUIController.h"
#include "Engine/Scene/TemplateRegistry.h"

#include <functional>

namespace Ember {

class AnimatedClickButton;
class IUserController;
class RewardController;
class Slider;
class StatisticActionsController;
class TextLabel;
struct SystemModel;

/// One player level on the reward track: its number, and the chest that a reached level pays out once.
class MetaLevelMark : public Component {
public:
    struct Parts {
        TextLabel& Number;
        Node& NumberBadge; // around the number, and shown with it
        Node& RewardPopup;
        Node& ChestIcon;
        AnimatedClickButton& ClickButton;
        Node& ChestOpen;
    };
    using Claim = std::function<void(const LevelReward&)>;

    MetaLevelMark(Node& node, const Parts& parts);

    void Setup(int levelIndex, const LevelReward* reward, Claim onClick, bool levelAcquired, bool isRewardCollected);
    /// The collected look: an open chest that takes no more taps.
    void HideReward();

private:
    Parts _parts;
    Subscriptions _button;
    bool _claimed = false;
};

/// The home screen's track of ten player levels, with the gold each of them pays: the ten around the player's own
/// level, or the earlier ten that still hold a reached reward to claim.
class MetaLevelPanel : public BaseUIController {
public:
    struct Parts {
        Node& Content;
        Slider& Progress;
        NodeTemplate HighlightedMark; // a `MetaLevelMark`
    };
    struct Services {
        IUserController& Users;
        const SystemModel& Model;
        RewardController& Rewards;
        StatisticActionsController& Statistics;
    };

    static constexpr int MarksShown = 10;

    MetaLevelPanel(Node& node, Parts parts, const Services& services);

    void SetupLevels();
    /// Pays a reached level's reward, all of it or, when one entry cannot be paid, nothing.
    void OnClick(const LevelReward& reward);

private:
    /// The first entry that the track cannot pay, since only gold can be paid from it; null when it can pay them all.
    static const LevelReward::Reward* UnpayableEntry(const LevelReward& reward);

    Parts _parts;
    Services _use;
};

} // namespace Ember

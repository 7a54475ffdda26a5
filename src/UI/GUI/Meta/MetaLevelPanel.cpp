/*
 * Builds a track of ten level marks with their chests and pays a chest's reward when it is tapped.
 * The panel chooses which ten levels to show and hands each mark its reward, its state and a
 * callback to OnClick. The mark guards against double taps and opens the chest once the click
 * animation ends; the panel checks, pays, records the claim and asks for a save. An exception from
 * the panel tells the mark that the claim failed.
 */
#include "UI/GUI/Meta/MetaLevelPanel.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Model/SystemModel.h"
#include "Core/Rewards/RewardController.h"
#include "Core/Rewards/Rewards.h"
#include "Core/Statistic/StatisticActionsController.h"
#include "Core/Tutorial/TutorialElements.h"
#include "Core/UI/AnimatedClickButton.h"
#include "Core/User/IUserController.h"
#include "Core/User/UserData.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextLabel.h"

#include <algorithm>
#include <map>

namespace Ember {

MetaLevelMark::MetaLevelMark(Node& node, const Parts& parts) : Component(node), _parts(parts) {}

// Levels count from 0 in the data and from 1 on screen, so index 9 reads 10. A mark without a
// reward or not yet reached stops after the number and badges, leaving the chest and button as the
// template has them.
void MetaLevelMark::Setup(int levelIndex, const LevelReward* reward, Claim onClick, bool levelAcquired,
                          bool isRewardCollected) {
    _parts.Number.SetText(DigitExtensions::FormatNumber(levelIndex + 1));
    _parts.NumberBadge.SetActive(reward != nullptr);
    _parts.RewardPopup.SetActive(reward != nullptr);
    if (!reward || !levelAcquired)
        return;
    if (isRewardCollected) {
        _parts.ClickButton.Interactable(false);
        HideReward();
        return;
    }

    _parts.ChestIcon.SetActive(true);
    _parts.ClickButton.Interactable(true);
    _button.Clear();
    // The reward is copied into the handler, which therefore does not depend on the caller's
    // pointer later. _claimed is set before the claim runs, so a second tap during the animation
    // does nothing.
    _button += _parts.ClickButton.GetButton()->Clicked.Subscribe([this, claim = std::move(onClick), paid = *reward] {
        if (std::exchange(_claimed, true))
            return;
        _parts.ClickButton.Interactable(false);
        try {
            claim(paid);
        } catch (...) {
            // Nothing was paid, so the reward stays to be claimed.
            _claimed = false;
            _parts.ClickButton.Interactable(true);
            throw;
        }
    });
    // The chest opens after the click animation, and not at all if the claim failed, because
    // _claimed is false again by then.
    _button += _parts.ClickButton.OnAnimationsFinished.Subscribe([this] {
        if (_claimed)
            HideReward();
    });
}

void MetaLevelMark::HideReward() {
    _parts.ChestIcon.SetActive(false);
    _parts.ChestOpen.SetActive(true);
}

// Gold is the one kind that can be paid here. A single entry of another kind makes the whole
// reward unpayable; null means that all of it can be paid, which includes an empty list.
const LevelReward::Reward* MetaLevelPanel::UnpayableEntry(const LevelReward& reward) {
    const auto entry = std::ranges::find_if(reward.Rewards, [](const LevelReward::Reward& candidate) {
        return candidate.Type != LevelReward::LevelRewardType::Gold;
    });
    return entry == reward.Rewards.end() ? nullptr : &*entry;
}

MetaLevelPanel::MetaLevelPanel(Node& node, Parts parts, const Services& services)
    : BaseUIController(node), _parts(std::move(parts)), _use(services) {
    SetupLevels();
}

void MetaLevelPanel::SetupLevels() {
    const UserData& user = _use.Users.User();
    const int level = user.MaxCompletedLevel;
    // Sorted by level, which the search for the earliest unclaimed reward relies on. A level
    // listed twice throws out of the constructor.
    std::map<int, const LevelReward*> rewards;
    for (const LevelReward& reward : _use.Model.LevelRewardsConfig.LevelRewards)
        if (!rewards.emplace(reward.Level, &reward).second)
            throw std::invalid_argument(fmt::format("level_rewards lists level {} twice", reward.Level));

    const std::vector<int>& claimed = user.GameData.RewardsData.ClaimedLevelRewards;
    // A reached reward waits on the track until it is claimed: the ten shown are those of the earliest one still to
    // claim, else the player's own. A reward that could never be paid holds no one back.
    int shown = level;
    // With the player on level 23, reward 5 claimed and reward 15 not, the search ends at 15 and
    // the track shows levels 10 to 19. With both claimed and nothing else open it shows 20 to 29.
    for (const auto& [key, reward] : rewards) {
        if (key > level)
            break;
        if (!UnpayableEntry(*reward) && std::ranges::find(claimed, key) == claimed.end()) {
            shown = key;
            break;
        }
    }
    const int decadeIndex = shown / MarksShown;
    const int first = decadeIndex * MarksShown;
    // The slider covers the ten levels shown, so it fills again with each ten.
    const float decade = static_cast<float>(decadeIndex);
    _parts.Progress.SetRange(decade, decade + 1.0f);
    // The added tenth makes the bar reach the player's own mark, since level 0 already fills one
    // part in ten. Level 13 gives 1.4 in the range 1 to 2, the fourth mark of its ten; level 19
    // gives 2.0, a full bar.
    _parts.Progress.SetValue(static_cast<float>(level) / MarksShown + 0.1f);

    Node* claimable = nullptr; // the first chest that can be claimed, else the player's own level, for the tutorial
    for (int key = first; key < first + MarksShown; ++key) {
        Node& node = _parts.HighlightedMark.Instantiate(_parts.Content);
        const auto reward = rewards.find(key);
        const bool collected = std::ranges::find(claimed, key) != claimed.end();
        node.Get<MetaLevelMark>().Setup(
            key, reward == rewards.end() ? nullptr : reward->second, [this](const LevelReward& paid) { OnClick(paid); },
            key <= level, collected);
        // The marks are visited in rising order and the first match is kept. On level 13 with 11
        // unclaimed the choice is 11; with everything claimed it is 13.
        if ((!claimable && key <= level && reward != rewards.end() && !collected) || (!claimable && key == level))
            claimable = node.FindChild("RewardPopup");
    }
    // Both the hub and the popup node may be absent, and the tutorial element is then simply not
    // registered.
    if (auto* hub = GetNode().Find<TutorialWindowHub>(); hub && claimable)
        hub->RegisterTutorialElement("ClaimableReward", *claimable);
}

// Both checks come before the first payment, so a throw means that nothing was paid and the mark
// may offer the chest again. A level already claimed returns quietly and pays nothing.
void MetaLevelPanel::OnClick(const LevelReward& reward) {
    UserData& user = _use.Users.User();
    const std::vector<int>& claimed = user.GameData.RewardsData.ClaimedLevelRewards;
    if (std::ranges::find(claimed, reward.Level) != claimed.end())
        return;
    if (const LevelReward::Reward* entry = UnpayableEntry(reward))
        throw std::out_of_range(
            fmt::format("LevelRewardType {} cannot be paid on level {}", entry->Type, reward.Level));

    // Entries are handled one by one: a reward of 100 and 50 gold makes two additions, two popups
    // and two events.
    for (const LevelReward::Reward& entry : reward.Rewards) {
        user.UserCurrencyData.Add(CurrencyData(entry.Amount), "", RewardSource::GAME_TASK);
        RewardModel bundle;
        bundle.Add<GoldReward>(entry.Amount);
        _use.Rewards.ShowSimpleRewardPopup(bundle, RewardSource::GAME_TASK);
        _use.Statistics.SendActionsEvent({.name1 = "chest",
                                          .actionType = "open",
                                          .str1 = "gacha",
                                          .str2 = "meta_progress",
                                          .str3 = RewardController::GetStataForRewards(bundle)});
    }
    // Marks the level as claimed once, after all entries are paid, and the save is requested last
    // so that it follows both the gold and the claim.
    user.GameData.OnLevelRewardCollected(reward.Level);
    _use.Users.RequestSave();
}

} // namespace Ember

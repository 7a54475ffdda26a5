/*
 * Fills a strip of chests with one page of location rewards and pays out a ready chest when it is
 * tapped. The panel's Init walks the configured rewards, gives each slot its state, and then hands
 * it the reward and the action callback. A tap goes to GetReward, which marks the item opened and
 * starts a separate coroutine to record the claim and apply the reward. The two classes meet in
 * the user's LocationsRewards list: the coroutine appends to it, and Init reads it through
 * RewardGot to choose the page.
 */
#include "UI/GUI/Meta/ChestPanel.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Haptics/IVibrationController.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Model/SystemModel.h"
#include "Core/Rewards/RewardController.h"
#include "Core/User/IUserController.h"
#include "Core/View/IViewManager.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiParticles.h"
#include "Engine/Ui/UiTweens.h"

#include <fmt/format.h>

#include <algorithm>

namespace Ember {
namespace {

// Both the number of slots on a page and the number of claims that turns the page. If fewer chests
// are wired, the walk in Init ends at the last of them and does not turn a page.
constexpr int ChestsOnAPage = 3;
constexpr double ReshowDelay = 0.3; // s

} // namespace

ChestPanelItem::ChestPanelItem(Node& node, Parts parts, Services services)
    : Component(node), _parts(parts), _services(services) {}

// The pause can catch the chest in the middle of its bob, so its height is put back to 0 by hand.
void ChestPanelItem::Reset() {
    DisableGlow();
    _sequence.Pause();
    _parts.Chest.AnchoredPosition.y = 0;
}

void ChestPanelItem::Init(int locationIndex, const LocationRewardModel& reward,
                          std::function<void(const ActionEvent&)> sendAction) {
    _locationReward = &reward;
    _levelIndex = locationIndex;
    _actionsController = std::move(sendAction);
    // Init runs again whenever a slot is refilled; without this, one tap would call GetReward once
    // for each earlier Init.
    _parts.Button.Clicked.Clear();
    Keep(_parts.Button.Clicked.Subscribe([this] { GetReward(); }));
    Localize();
}

void ChestPanelItem::Localize() {
    // Location indices count from 0 and the label from 1, so index 4 reads as world 5.
    _parts.Text.SetText(fmt::format("{} {}", LocalizationExtensions::Localize("World_text"),
                                    DigitExtensions::FormatNumber(_levelIndex + 1)));
}

// Shows at most one of the three pictures: in the state None all of them are hidden, and so is the
// glow.
void ChestPanelItem::UpdateState() {
    _parts.CloseChest.SetActive(_currentState == ChestPanelItemState::Closed);
    _parts.ReadyChest.SetActive(_currentState == ChestPanelItemState::Ready);
    _parts.OpenChest.SetActive(_currentState == ChestPanelItemState::Opened);
    if (_currentState == ChestPanelItemState::Ready)
        EnableGlow();
    else
        DisableGlow();
}

// One loop lasts 2.4 s on the sequence's own clock: up until 1.0, shake and punch until 1.5, down
// until 2.4. The time scale of 2 makes that 1.2 s on screen.
void ChestPanelItem::EnableGlow() {
    _parts.Glow.SetActive(true);
    // Ends the earlier loop first, or two sequences would move the same chest.
    _sequence.Kill();
    Node& chest = _parts.Chest.GetNode();
    _sequence = Tweens::Of(*this).NewSequence(*this);
    _sequence.Insert(0.0f, TweenAnchoredY(_parts.Chest, 20, 1.0f).SetEase(Ease::OutSine))
        .Insert(1.0f, TweenShakePosition(chest, {10, 0, 0}, 0.5f, 10))
        .Insert(1.0f, TweenPunchRotation(chest, {0, 0, 10}, 0.5f, 10, 1.0f))
        .Insert(1.5f, TweenAnchoredY(_parts.Chest, 0, 0.9f).SetEase(Ease::InSine));
    for (UiParticles* effect : _parts.Glow.FindAllInChildren<UiParticles>()) {
        Node& node = effect->GetNode();
        const Vec3 scale = node.LocalScale();
        node.SetLocalScale(scale * 0.5f);
        _sequence.Insert(0.5f, TweenScale(node, scale, 0.8f)).Insert(1.5f, TweenScale(node, scale * 0.5f, 0.8f));
    }
    _sequence.SetTimeScale(2.0f);
    _sequence.SetLoops(LoopForever);
}

// Hides the glow but leaves the sequence running; Reset is what pauses it.
void ChestPanelItem::DisableGlow() {
    _parts.Glow.SetActive(false);
}

void ChestPanelItem::GetReward() {
    // The tap is reported before the state is tested, so taps on closed (0) and already opened (2)
    // chests are reported as well as those that claim (1).
    const int kind = _currentState == ChestPanelItemState::Ready    ? 1
                     : _currentState == ChestPanelItemState::Closed ? 0
                                                                    : 2;
    if (_actionsController)
        _actionsController({.name1 = "tabs",
                            .actionType = "tap",
                            .name2 = "home",
                            .name3 = "chest",
                            .int1 = kind,
                            .str1 = std::to_string(_levelIndex)});
    if (_currentState == ChestPanelItemState::Opened || _currentState == ChestPanelItemState::Closed ||
        !_locationReward)
        return;
    Reset();
    // Set before the payout starts, so a second tap on this item ends at the test above.
    SetAndUpdate(ChestPanelItemState::Opened);
    _services.Vibration.VibrateEffect(VibrationEffect::SHORT_VIBRATION);
    Scheduler& scheduler = GetScheduler();
    // The coroutine hides the panel that this item sits on, so it gets copies of the services and
    // the reward and does not touch the item.
    scheduler.RunFree(GetRewardAsync(_services, _locationReward->Reward, _levelIndex, &scheduler));
}

Task<> ChestPanelItem::GetRewardAsync(Services services, RewardModel reward, int locationIndex, Scheduler* scheduler) {
    // The claim is listed before the wait and the new showing, so an Init that runs after it
    // counts this location as claimed.
    services.Users.User().GameData.LocationsRewards.push_back({.LocationIndex = locationIndex});
    services.Rewards.ApplyRewardWithWindow(reward, RewardSource::REWARD_WINDOW,
                                           {.BlockSwitchPanel = true, .Type = Window::RewardWindow});
    services.Views.Hide(UiPanel::MetaChestsPanel);
    co_await scheduler->Delay(ReshowDelay);
    services.Views.Show(UiPanel::MetaChestsPanel);
}

void ChestPanelItem::SetAndUpdate(ChestPanelItemState state) {
    _currentState = state;
    UpdateState();
}

ChestPanel::ChestPanel(Node& node, Parts parts, Services services)
    : BaseUIController(node), _parts(std::move(parts)), _services(std::move(services)) {}

void ChestPanel::OnCreated() {
    BaseUIController::OnCreated();
    Init();
}

// Later pages overwrite the same slots until one is not wholly claimed. With locations 0 to 6 and
// 0 to 2 claimed, the first three fill the slots, 3 to 5 replace them, and the walk stops at 6
// because fewer than three of that page are claimed. If everything is claimed, the last page
// stays.
void ChestPanel::Init() {
    using State = ChestPanelItem::ChestPanelItemState;
    const int highest = _services.Users.User().GameData.MaxCompletedLocationIndex;
    int opened = 0;
    std::size_t slot = 0;
    for (const LocationRewardModel& entry : _services.Model.LocationsRewardsModel.LocationsRewards) {
        if (slot == static_cast<std::size_t>(ChestsOnAPage)) {
            if (opened != ChestsOnAPage)
                break;
            slot = 0;
            opened = 0;
        }
        if (slot >= _parts.Chests.size())
            break;
        const bool claimed = RewardGot(entry.LocationIndex);
        ChestPanelItem& chest = *_parts.Chests[slot];
        // The same item may have been filled by an earlier page of this very walk, with its glow
        // running.
        chest.Reset();
        // With 3 as the highest completed location, location 4 is closed, while 3 and below are
        // ready until claimed.
        chest.SetState(highest < entry.LocationIndex ? State::Closed : claimed ? State::Opened : State::Ready);
        chest.UpdateState();
        chest.Init(entry.LocationIndex, entry, _services.SendAction);
        opened += claimed ? 1 : 0;
        ++slot;
    }
    // In order of location, and stable: slots that kept an older page's rewards stay before the new ones.
    std::vector<ChestPanelItem*>& chests = _parts.Chests;
    // A short last page leaves older rewards in the remaining slots. With seven locations and the
    // first six claimed, the slots hold 6, 4, 5 and are sorted to 4, 5, 6. The list itself is
    // reordered, so the next Init fills the slots in this new order.
    for (std::size_t index = 1; index < chests.size(); ++index)
        for (std::size_t at = index; at > 0 && chests[at - 1]->LevelIndex() > chests[at]->LevelIndex(); --at)
            std::swap(chests[at - 1], chests[at]);
    // The poses stay in place and the sorted chests move onto them; when the lists differ in
    // length, the extra entries are left alone.
    for (std::size_t index = 0; index < _parts.Chests.size() && index < _parts.Poses.size(); ++index)
        RectOf(_parts.Chests[index]->GetNode()).AnchoredPosition = _parts.Poses[index]->AnchoredPosition;
}

// An entry in the list is the whole proof of a claim, so a location listed twice still counts
// once.
bool ChestPanel::RewardGot(int locationIndex) const {
    const auto& claimed = _services.Users.User().GameData.LocationsRewards;
    return std::ranges::any_of(
        claimed, [locationIndex](const LocationRewardData& data) { return data.LocationIndex == locationIndex; });
}

Node* ChestPanel::GetTutorialElement(std::string_view) {
    return &GetNode();
}

// The labels are built from a translated word and a number, so each chest has to compose its own
// again.
void ChestPanel::TranslateTerms() {
    BaseUIController::TranslateTerms();
    for (ChestPanelItem* chest : _parts.Chests)
        chest->Localize();
}

} // namespace Ember

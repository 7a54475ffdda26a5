/*
 * Sells stat upgrades and shows progress towards the next rank. A tap on a card goes through
 * CardClicked, which buys, redraws cards and slider, and sends a pooled UpgradeFrame up with the
 * gain. A rank change runs UpdateRankDelay, which locks the cards, shows the level-up panel and
 * then redraws everything. Two flags tie this together: _canPress turns taps away, and
 * _levelChanged keeps the slider full and the cards in their max state in the meantime.
 */
#include "UI/GUI/Meta/UpgradesWindow.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Tutorial/TutorialSignals.h"
#include "Core/User/IUserController.h"
#include "Core/Utils/VersionOrigin.h"
#include "Core/View/IViewManager.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Names.h"
#include "Engine/Base/SignalBus.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"
#include "Game/Meta/StatsController.h"
#include "Game/Meta/UpgradesController.h"
#include "UI/GUI/Meta/UpgradeCard.h"
#include "UI/GUI/Meta/UpgradeFrame.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

namespace Ember {
namespace {

constexpr float SliderSeconds = 0.5f;
constexpr float PanelDelay = 0.5f;
constexpr float CardsBackDelay = 1.0f;

bool Approximately(float a, float b) {
    // The tolerance grows with the numbers but never drops below 1e-6, the one that applies to
    // slider values from 0 to 1.
    return std::abs(a - b) < 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)});
}

int PurchaseValue(const UpgradeModel& row, StatName stat) {
    switch (stat) {
    case StatName::Damage:
        return row.AttackValue;
    case StatName::MaxHealth:
        return row.HPValue;
    case StatName::Protection:
        return row.DefValue;
    default:
        // Only the three stats with a card have a value in the row; another one is an error in the
        // caller.
        throw std::out_of_range(fmt::format("stat: no purchase value for {}", EnumName(stat)));
    }
}

} // namespace

UpgradesWindow::UpgradesWindow(Node& node, Parts parts, Services services)
    : BaseUIController(node), _parts(std::move(parts)), _services(std::move(services)) {}

void UpgradesWindow::OnCreated() {
    BaseUIController::OnCreated();
    Keep(_services.Upgrades.CurrentLevelChanged.Subscribe([this] { Tasks().Run(UpdateRankDelay()); }));
    for (UiPanel panel : {UiPanel::MetaValuePanel, UiPanel::MetaSettingsButton})
        if (BaseUIController* shown = _services.Views.Get(panel))
            shown->GetNode().SetAsLastSibling();
    // Has to come before UpdateCards, which builds the level captions from _levelLocale.
    _maxLocale = LocalizationExtensions::Localize("Max_text");
    _levelLocale = LocalizationExtensions::Localize("LVL_text") + " ";
    UpdateLevels();
    UpdateCards();
    UpdateRank();
    UpdateSlider();
    // Subscribes at most three cards and copes with a template that lists fewer.
    for (std::size_t index = 0; index < std::min<std::size_t>(3, _parts.UpgradeCards.size()); ++index)
        Keep(_parts.UpgradeCards[index]->Clicked.Subscribe([this](StatName stat) { CardClicked(stat); }));
    _framesPool.assign(_parts.UpgradeFrames.begin(), _parts.UpgradeFrames.end());
    const bool cheats = _services.Version.IsCheatsEnabled();
    _parts.CheatBuyAllButton.GetNode().SetActive(cheats);
    if (cheats)
        Keep(_parts.CheatBuyAllButton.Clicked.Subscribe([this] { BuyAll(); }));
}

void UpgradesWindow::OnDestroy() {
    // The same signal as a tap on a card sends, so it also goes out when the window closes without
    // one.
    _services.Signals.Fire(TutorialSignal{"stat_upgraded"});
    BaseUIController::OnDestroy();
}

Node* UpgradesWindow::GetTutorialElement(std::string_view name) {
    // Points at the second card, or gives null if there is none; a name not known here yields the
    // whole window.
    if (name == "cards")
        return _parts.UpgradeCards.size() > 1 ? &_parts.UpgradeCards[1]->GetNode() : nullptr;
    if (name == "slider")
        return &_parts.Slider.GetNode();
    return &GetNode();
}

void UpgradesWindow::TranslateTerms() {
    BaseUIController::TranslateTerms();
    // The words are cached, so a change of language must fetch them again before the cards are
    // redrawn.
    _maxLocale = LocalizationExtensions::Localize("Max_text");
    _levelLocale = LocalizationExtensions::Localize("LVL_text") + " ";
    UpdateCards();
    UpdateRank();
}

void UpgradesWindow::OnMoneyChange(CurrencyType, std::int64_t, std::int64_t) {
    UpdateCards();
}

void UpgradesWindow::CardClicked(StatName stat) {
    UpgradesController& upgrades = _services.Upgrades;
    // _canPress is off during a rank change. HasUpgrades comes before the dereference of the
    // current row below.
    if (!_canPress || !upgrades.HasUpgrades())
        return;
    const UpgradeModel& row = *upgrades.CurrentUpgradeModel();
    // Sent before the checks on level and money, so a tap that buys nothing is reported too.
    _services.SendAction({.name1 = "tabs",
                          .actionType = "tap",
                          .name2 = "upgrades",
                          .name3 = "stat_card",
                          .int1 = row.Cost,
                          .int2 = PurchaseValue(row, stat),
                          .int3 = upgrades.GetStatLevel(stat),
                          .str1 = std::string(EnumName(stat))});
    _services.Signals.Fire(TutorialSignal{"stat_upgraded"});
    if (upgrades.IsMaxLevelIncreased(stat) || !upgrades.EnoughMoney())
        return;

    // Read before the purchase, because the frame counts from the old value up to old plus added.
    const float before = _services.Stats.GetAllStatsValues(_services.Stats.HeroStats()).At(stat);
    const auto added = static_cast<float>(upgrades.IncreaseStatLevel(stat));
    UpdateCards();
    UpdateSlider();
    ShowUpgradeFrame(stat, before, added);
    _services.Users.RequestSave();
}

void UpgradesWindow::BuyAll() {
    UpgradesController& upgrades = _services.Upgrades;
    // Remembers the current row, so the loop ends as soon as a rank-up replaces it: one tap buys
    // one rank at most.
    const UpgradeModel* row = upgrades.CurrentUpgradeModel();
    constexpr std::array order{StatName::Damage, StatName::MaxHealth, StatName::Protection};
    while (upgrades.EnoughMoney() && upgrades.CurrentUpgradeModel() == row) {
        // Takes the first stat not yet complete, so Damage is filled up first, then MaxHealth,
        // then Protection.
        const auto open =
            std::ranges::find_if(order, [&](StatName stat) { return !upgrades.IsMaxLevelIncreased(stat); });
        // Every stat complete and still no rank-up: a pass that would buy nothing ends the loop.
        if (open == order.end())
            break;
        upgrades.IncreaseStatLevel(*open);
    }
    UpdateCards();
    UpdateSlider();
    _services.Users.RequestSave();
}

UpgradeCard& UpgradesWindow::CardOf(StatName stat) {
    switch (stat) {
    case StatName::Damage:
        return _parts.AttackCard;
    case StatName::Protection:
        return _parts.DefenceCard;
    default:
        // Every stat but the two above lands here, so UpdateCards filters out stats without a card
        // before it calls this.
        return _parts.HealthCard;
    }
}

void UpgradesWindow::UpdateLevels() {
    const int rank = _services.Users.User().UpgradesData.CurrentLevel;
    // At rank 2 the three marks stand at 2, 2.5 and 3 times PurchasesPerRank.
    _parts.PrevLevelText.SetText(DigitExtensions::FormatNumber(PurchasesPerRank * rank));
    _parts.MiddleLevelText.SetText(DigitExtensions::FormatNumber(PurchasesPerRank * rank + PurchasesPerRank / 2));
    _parts.NextLevelText.SetText(DigitExtensions::FormatNumber(PurchasesPerRank * rank + PurchasesPerRank));
}

void UpgradesWindow::UpdateSlider() {
    const UpgradesData& data = _services.Users.User().UpgradesData;
    // The three levels count from 1, hence the 3 taken off: levels 4, 2 and 1 make 7 - 3 = 4
    // purchases out of PurchasesPerRank. During a rank change the bar runs to full instead. The
    // cast keeps the division from dropping the fraction.
    const float target =
        _levelChanged ? 1.0f
                      : static_cast<float>(data.AttackLevel + data.HpLevel + data.DefLevel - 3) / PurchasesPerRank;
    if (Approximately(_parts.Slider.Value(), target))
        return;
    // The running tween goes first, or two of them would pull the bar to different values.
    _sliderTween.Kill();
    _sliderTween = TweenSlider(_parts.Slider, target, SliderSeconds);
}

void UpgradesWindow::UpdateRank() {
    _parts.CurrentRank.SetText(_services.Upgrades.GetCurrentRank());
    UpdateLevels();
    UpdateSlider();
}

void UpgradesWindow::UpdateCards() {
    UpgradesController& upgrades = _services.Upgrades;
    const bool enough = upgrades.EnoughMoney();
    for (StatName stat : UpgradesController::Stats) {
        if (stat != StatName::Damage && stat != StatName::MaxHealth && stat != StatName::Protection) {
            Log::Error("Не предусмотренно карточки для {}. Пропускаем.", EnumName(stat));
            break;
        }
        UpgradeCard& card = CardOf(stat);
        const bool complete = upgrades.IsMaxLevelIncreased(stat);
        // No current row means nothing left to buy; the price of 0 then puts the card in its max
        // state below.
        const int price = upgrades.CurrentUpgradeModel() ? upgrades.CurrentUpgradeModel()->Cost : 0;
        // Levels start at 1 but are shown as purchases made, so level 1 reads as 0.
        const std::string level = _levelLocale + DigitExtensions::FormatNumber(upgrades.GetStatLevel(stat) - 1);
        // Ends a hold on a card that can sell no more; otherwise it would go on clicking until the
        // finger lifts.
        if (price == 0 || complete)
            card.OnPointerUp();
        card.Setup(stat, price, upgrades.GetStatValue(stat), level, _levelChanged || price == 0 || complete, enough);
    }
}

void UpgradesWindow::ShowUpgradeFrame(StatName stat, float before, float added) {
    // The purchase is already made by now; only its animation is left out.
    if (_framesPool.empty()) {
        Log::Error("The upgrades window has no idle frame to show a purchase of {}", EnumName(stat));
        return;
    }
    // A frame is away for 0.3 s of its animation, so a held card that repeats every 0.05 s keeps
    // about six of them out at once.
    UpgradeFrame& frame = *_framesPool.front();
    _framesPool.pop_front();
    _frameWaits[&frame] = frame.Completed.Subscribe([this](UpgradeFrame& done) { HideFrame(done); });
    frame.Show(stat, before, added);
}

void UpgradesWindow::HideFrame(UpgradeFrame& frame) {
    _frameWaits.erase(&frame);
    // Returned to the back while the front is taken first, so a frame still finishing its count
    // rests as long as possible before it is reused.
    _framesPool.push_back(&frame);
}

Task<> UpgradesWindow::UpdateRankDelay() {
    // Both flags are set before the first wait, so that no tap or redraw during the delay sees the
    // old state.
    _canPress = false;
    _levelChanged = true;
    SetCardsInteractable(false);
    co_await GetScheduler().Delay(PanelDelay);
    _services.Views.Show(UiPanel::LevelUpPanel);
    // The window may have closed during the delay. The level-up panel appears all the same, but
    // the widgets are left alone.
    if (!UiActive())
        co_return;
    // Cleared before the updates below, which would otherwise draw a full slider and maxed cards
    // again.
    _levelChanged = false;
    UpdateSlider();
    UpdateCards();
    UpdateRank();
    co_await GetScheduler().Delay(CardsBackDelay);
    SetCardsInteractable(true);
    // UpdateCards may have enabled buttons a second earlier; until this line it is _canPress that
    // turns their taps away.
    _canPress = true;
}

void UpgradesWindow::SetCardsInteractable(bool value) {
    for (UpgradeCard* card : _parts.UpgradeCards)
        card->SetInteractable(value);
}

} // namespace Ember

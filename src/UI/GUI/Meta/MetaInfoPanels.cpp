/*
 * Fills the small home screen panels from the player's data and writes their texts again when the
 * language changes. The gold counter and the rank follow events. The stage texts are read anew at
 * each translation, while the power is summed once, at construction.
 */
#include "UI/GUI/Meta/MetaInfoPanels.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/User/IUserController.h"
#include "Core/User/UserData.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"

#include <cmath>

namespace Ember {

MetaValuePanel::MetaValuePanel(Node& node, TextLabel& value, UserData& state)
    : BaseUIController(node), _metaValueText(value) {
    ShowValue(state.UserCurrencyData.GetValue(CurrencyType::Soft));
    Keep(state.UserCurrencyData.GetCurrencyDataByType(CurrencyType::Soft)
             .MoneyAmountChanged.Subscribe([this](std::int64_t from, std::int64_t to) { MetaValueChanged(from, to); }));
}

// From 100 to 250 the way is 150, so halfway through the text shows 175. A falling balance gives a
// negative way and counts down by the same sum.
void MetaValuePanel::MetaValueChanged(std::int64_t oldValue, std::int64_t newValue) {
    // Each count writes on its own updates; a newer one does not stop an older one.
    // The tween runs over the share of the way, so that a balance beyond a float's whole numbers counts in steps of
    // one as well.
    const Sequence count = Tweens::Of(*this).NewSequence(*this);
    count.Append(Tweens::Of(*this).Between(*this, 0.0f, 1.0f, CountSeconds, [this, oldValue, newValue](float share) {
        const double way = static_cast<double>(newValue) - static_cast<double>(oldValue);
        ShowValue(oldValue + std::llround(way * share));
    }));
    // Ends on the exact balance, whatever the rounding on the way there.
    count.OnComplete([this, newValue] { ShowValue(newValue); });
}

void MetaValuePanel::TranslateTerms() {
    ShowValue(_shown);
}

// The figure is remembered so that TranslateTerms can repeat it, even in the middle of a count.
void MetaValuePanel::ShowValue(std::int64_t value) {
    _shown = value;
    _metaValueText.SetText(DigitExtensions::WholeNumber(value));
}

MetaPowerPanel::MetaPowerPanel(Node& node, const Parts& parts, IUserController& users,
                               std::function<std::string()> currentRank)
    : BaseUIController(node), _parts(parts), _currentRank(std::move(currentRank)) {
    // The sum stays as it is for the life of the panel; a change of rank rewrites the same power
    // next to the new title.
    for (const DeployedUnitData& unit : users.User().GameData.UserDeploymentData.DeployedUnits)
        _power += unit.Power;
    TranslateTerms();
}

void MetaPowerPanel::TranslateTerms() {
    // Rounded up, so a power of 120.2 reads as 121. Without a rank source the rank stays blank.
    _parts.Value.SetText(DigitExtensions::FormatNumber(std::ceil(_power)));
    _parts.Rank.SetText(_currentRank ? _currentRank() : "");
}

void MetaPowerPanel::FollowRank(Event<>& rankChanged) {
    Keep(rankChanged.Subscribe([this] { TranslateTerms(); }));
}

StageInfoView::StageInfoView(Node& node, const Parts& parts, IUserController& users)
    : BaseUIController(node), _parts(parts), _users(users) {
    TranslateTerms();
}

// The completed level is raised by one to name the next battle: 7 completed gives 8. This writes
// both texts, so one set earlier through SetTitle or SetBestResult is replaced when the language
// changes.
void StageInfoView::TranslateTerms() {
    const UserData& user = _users.User();
    SetTitle(fmt::format("{} {}", LocalizationExtensions::Localize("main_tab_battle"),
                         DigitExtensions::FormatNumber(user.MaxCompletedLevel + 1)));
    const std::string best = LocalizationExtensions::Localize("main_caption_bestWave");
    SetBestResult(fmt::format("<color=yellow>{}</color>{}{}", best, LocalizationExtensions::BlankAfter(best),
                              DigitExtensions::FormatNumber(user.GameData.MaxCompletedWaves)));
}

void StageInfoView::SetTitle(std::string text) {
    _parts.Title.SetText(std::move(text));
}

void StageInfoView::SetBestResult(std::string text) {
    _parts.BestResult.SetText(std::move(text));
}

void StageInfoView::SetStageIcon(std::shared_ptr<const Sprite> sprite) {
    _parts.StageIcon.Picture = std::move(sprite);
}

// The template's copy becomes a child of this panel; children already there are left alone.
void MetaBackground::SetBackground(const NodeTemplate& background) {
    background.Instantiate(GetNode());
}

} // namespace Ember

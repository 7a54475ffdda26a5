/*
 * Presents the upgrade offers and a stats popup, both read from the service, and hands clicks back
 * to it. A click changes nothing here directly: the service raises Changed, and the panel then
 * reads everything again. The offers are filled before the sheet slides in, while clicks and the
 * service's Init wait until it has arrived. Dispose follows once the hiding is over.
 */
#include "UI/GUI/Core/CoreUpgradesPanel.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/TextLabel.h"

#include <algorithm>

namespace Ember {
namespace {

constexpr float SlideInSeconds = 0.2f, SlideOutSeconds = 0.12f;

} // namespace

CoreUpgradesPanel::CoreUpgradesPanel(Node& node, Parts parts, UpgradesService& service)
    : BaseUIController(node), _parts(std::move(parts)), _service(service) {
    UnlockClickingAfterAnim = true;
}

Task<> CoreUpgradesPanel::Show() {
    RefreshOffers();
    co_await BaseUIController::Show();
    // Hiding may have begun while the animation was awaited. Binding then would start the service
    // for a panel that is already leaving.
    if (!HideInProcess)
        Bind();
}

Task<> CoreUpgradesPanel::Hide() {
    co_await BaseUIController::Hide();
    // The service is kept until the sheet is gone, because the bound handlers can still call it
    // during the slide.
    _service.Dispose();
}

void CoreUpgradesPanel::MakeShowAnimation(const Sequence& sequence) {
    // Starts one sheet height below its resting place: a sheet 600 high begins at -600 and rises
    // to 0.
    _parts.Sheet.SetLocalPosition({0.0f, -RectOf(_parts.Sheet).Size().y, 0.0f});
    sequence.Append(TweenLocalMoveY(_parts.Sheet, 0.0f, SlideInSeconds).SetEase(Ease::OutCubic));
}

void CoreUpgradesPanel::MakeHideAnimation(const Sequence& sequence) {
    sequence.Append(
        TweenLocalMoveY(_parts.Sheet, -RectOf(_parts.Sheet).Size().y, SlideOutSeconds).SetEase(Ease::InQuad));
}

void CoreUpgradesPanel::Bind() {
    Keep(_parts.Close.Clicked.Subscribe([this] { _service.ClosePanel(); }));
    for (const Line& line : _parts.Lines) {
        // The type is copied into the handler, which runs long after the loop has ended.
        Keep(line.Hint.Clicked.Subscribe([this, type = line.Type] { _service.OnHintClick(type); }));
        Keep(line.Upgrade.Clicked.Subscribe([this, type = line.Type] { _service.OnUpgradeClick(type); }));
    }
    Keep(_service.Changed.Subscribe([this] {
        RefreshOffers();
        RefreshPopup();
    }));
    // Comes after the subscription, so that a change raised during Init already reaches the panel.
    _service.Init();
}

void CoreUpgradesPanel::RefreshOffers() {
    _parts.Currency.SetText(DigitExtensions::FormatNumber(_service.Currency()));
    // All lines are read again, not just the one bought, since a purchase also changes what the
    // remaining currency can pay for.
    for (const Line& line : _parts.Lines) {
        const UpgradesService::Offer offer = _service.GetOffer(line.Type);
        line.CurrentUpgrade.SetText(offer.CurrentValue);
        line.Price.SetText(DigitExtensions::FormatNumber(offer.Price));
        line.Upgrade.Interactable = offer.CanBuy;
    }
}

void CoreUpgradesPanel::RefreshPopup() {
    const std::optional<UpgradesService::StatsPopup> stats = _service.GetStatsPopup();
    // Without stats this is false and so is the condition for the unit popup, which hides both.
    const bool isGacha = stats && stats->Line == UpgradesService::UpgradeType::Gacha;
    _parts.GachaStats.Root.SetActive(isGacha);
    _parts.UnitStats.Root.SetActive(stats && !isGacha);
    if (!stats)
        return;

    const Popup& popup = isGacha ? _parts.GachaStats : _parts.UnitStats;
    // The line of the stats must be among the panel's lines, as the search result is used at once.
    // A line without a placement leaves the popup where it is.
    if (Node* placement = std::ranges::find(_parts.Lines, stats->Line, &Line::Type)->PopupPlacement)
        RectOf(popup.Root).SetScreenPosition(RectOf(*placement).ScreenPosition());
    for (std::size_t row = 0; row < popup.Current.size(); ++row) {
        // The roll's rows are the chances of a unit's three levels.
        popup.Current[row]->SetText(
            isGacha ? LocalizationExtensions::Localize("hud_luck_chance", row + 1, stats->Current[row])
                    : stats->Current[row]);
        // When there is no next upgrade to compare with, the second column is hidden and its old
        // text doesn't matter.
        popup.Upgraded[row]->GetNode().SetActive(stats->Upgraded.has_value());
        if (stats->Upgraded)
            popup.Upgraded[row]->SetText((*stats->Upgraded)[row]);
    }
}

} // namespace Ember

/*
 * Runs the upgrades panel on the levels held in the battle's UpgradeState. Every line is reached
 * through a Track, which refers to the level itself, so a purchase writes straight into that
 * state. Clicks change the state or the selection and then raise Changed, after which the panel
 * can ask again for offers and the popup.
 */
#include "Game/Gameplay/Deployment/UpgradesService.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Game/DeckController.h"
#include "Core/Model/SystemModel.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Presenters.h"
#include "Game/Gameplay/Services/StatRules.h"

#include <cmath>

namespace Ember {
namespace {

using Line = UpgradesService::UpgradeType;

// Maps the panel's own enum to the game's enum of the same name. Gacha has no unit type and
// throws, so callers must deal with that line first.
UpgradeType UnitLine(Line line) {
    switch (line) {
    case Line::Melee:
        return UpgradeType::Melee;
    case Line::Ranged:
        return UpgradeType::Ranged;
    case Line::Magic:
        return UpgradeType::Magic;
    case Line::Gacha:
        break;
    }
    throw std::out_of_range("UpgradeType");
}

// Halves round away from zero: 0.125 becomes 12.5 and then 13.
std::string Percent(float share) {
    return DigitExtensions::FormatNumber(std::lround(share * 100.0f)) + "%";
}

} // namespace

UpgradesService::UpgradesService(LevelData& level, const SystemModel& model, DeckController& deck, IBattleHud& hud)
    : _level(level),
      _model(model),
      _deck(deck),
      _hud(hud),
      _closeAtStart(level.EventsManager.BattleStarted.Subscribe([this] { ClosePanel(); })) {}

void UpgradesService::Init() {
    _selectedUpgrade.reset();
    // Init runs at each showing of the panel; without the clearing, subscriptions would pile up
    // and one change of currency would raise Changed several times. _closeAtStart is held apart
    // and survives this.
    _subscriptions.Clear();
    _subscriptions += _level.BattleGachaState.Currency.Subscribe([this](int) { Changed.Raise(); });
}

void UpgradesService::ClosePanel() {
    _hud.HideUpgradesPanel();
}

void UpgradesService::OnHintClick(Line line) {
    // A second click on the same line closes the popup; a click on another line switches to it.
    _selectedUpgrade = _selectedUpgrade == line ? std::nullopt : std::optional(line);
    Changed.Raise();
}

void UpgradesService::OnUpgradeClick(Line line) {
    if (GetOffer(line).CanBuy) {
        const Track track = TrackOf(line);
        _level.BattleGachaState.TrySpend(track.Price);
        // Raised before the event, so that listeners who recalculate stats find the new level.
        ++track.Level;
        if (line != Line::Gacha)
            _level.EventsManager.OnUnitsUpgraded.Raise(UnitLine(line));
    }
    // An open popup follows the clicked line even if nothing was bought, but a closed one stays
    // closed.
    if (_selectedUpgrade)
        _selectedUpgrade = line;
    Changed.Raise();
}

int UpgradesService::Currency() const {
    return _level.BattleGachaState.Currency.Get();
}

UpgradesService::Offer UpgradesService::GetOffer(Line line) const {
    const Track track = TrackOf(line);
    const std::array<std::string, 3> values = PercentTexts(line, track.Level);
    const bool isOfUse = line == Line::Gacha || _deck.HasCardsWithType(UnitLine(line));
    // The gacha line shows its last value, the odds of merge level 3; a unit line shows its first,
    // health. A unit line can be bought only if the deck has cards of its type.
    return {.Price = track.Price,
            .CurrentValue = line == Line::Gacha ? values.back() : values.front(),
            .CanBuy = isOfUse && track.HasNextLevel() && Currency() >= track.Price};
}

std::optional<UpgradesService::StatsPopup> UpgradesService::GetStatsPopup() const {
    if (!_selectedUpgrade)
        return std::nullopt;
    const Line line = *_selectedUpgrade;
    const Track track = TrackOf(line);
    StatsPopup popup{.Line = line, .Current = PercentTexts(line, track.Level)};
    // The row after the highest level does not exist and must not be asked for.
    if (track.HasNextLevel())
        popup.Upgraded = PercentTexts(line, track.Level + 1);
    return popup;
}

std::string UpgradesService::GetStataString() const {
    const UpgradeState& state = _level.LevelState.UpgradeState;
    return fmt::format("gacha_{}/melee_{}/range_{}/magic_{}", state.GachaLevel, state.MeleeLevel, state.RangedLevel,
                       state.MagicLevel);
}

// Levels are indexes into the rows, from 0, so three rows allow two purchases. The price belongs
// to the line and is the same at each level.
UpgradesService::Track UpgradesService::TrackOf(Line line) const {
    UpgradeState& state = _level.LevelState.UpgradeState;
    if (line == Line::Gacha) {
        const CoreUpgradeGachaData& rows = _model.CoreUpgradesConfig.Gacha;
        return {state.GachaLevel, static_cast<int>(rows.Levels.size()), rows.UpgradePrice};
    }
    const CoreUpgradeUnitData& rows = StatsService::UpgradeLine(_model.CoreUpgradesConfig, UnitLine(line));
    return {state.LevelOf(UnitLine(line)), static_cast<int>(rows.Levels.size()), rows.UpgradePrice};
}

// GetOffer relies on this order when it takes the first or last text.
std::array<std::string, 3> UpgradesService::PercentTexts(Line line, int level) const {
    const CoreUpgradesConfig& config = _model.CoreUpgradesConfig;
    if (line == Line::Gacha) {
        const CoreUpgradesGachaStat& row = ElementAt(config.Gacha.Levels, level, "upgrades_v2");
        return {Percent(row.Level1Weight), Percent(row.Level2Weight), Percent(row.Level3Weight)};
    }
    const auto& row = ElementAt(StatsService::UpgradeLine(config, UnitLine(line)).Levels, level, "upgrades_v2");
    return {Percent(row.HP), Percent(row.Attack), Percent(row.Defense)};
}

} // namespace Ember

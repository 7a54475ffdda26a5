/*
 * Writes currency amounts as formatted numbers: one label follows the level's gacha currency on a
 * node that is switched on when deployment starts and off when battle starts, while the other
 * changes when SilverChanged is called.
 */
#include "UI/GUI/Core/Unused/CurrencyPanels.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Gameplay/Level/LevelData.h"

namespace Ember {

GoreGachaValuePanel::GoreGachaValuePanel(Node& node, TextLabel& value, const LevelData& level)
    : BaseUIController(node) {
    Keep(level.BattleGachaState.Currency.Subscribe(
        [&value](int amount) { value.SetText(DigitExtensions::FormatNumber(amount)); }));
    Keep(level.EventsManager.DeploymentStarted.Subscribe([&node] { node.SetActive(true); }));
    Keep(level.EventsManager.BattleStarted.Subscribe([&node] { node.SetActive(false); }));
}

void TDCoreValuePanel::SilverChanged(std::int64_t, std::int64_t newValue) {
    _value.SetText(DigitExtensions::FormatNumber(newValue));
}

} // namespace Ember

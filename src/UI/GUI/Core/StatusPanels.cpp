/*
 * Fills the labels of two small status panels: the power labels follow both power streams through
 * kept subscriptions, while the version text is written once, at construction.
 */
#include "UI/GUI/Core/StatusPanels.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Server/ISoftUpdateController.h"
#include "Core/Utils/VersionOrigin.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Gameplay/Flow/CorePowerController.h"

#include <cmath>

namespace Ember {

CorePowerPanel::CorePowerPanel(Node& node, const Parts& parts, const CorePowerController& power)
    : BaseUIController(node) {
    const auto showIn = [](TextLabel& label) {
        return [&label](const CorePowerController::Power& value) {
            // A power without a value blanks the label. Otherwise the fraction is rounded up
            // before formatting, so 12.1 is passed on as 13.
            if (value)
                label.SetText(DigitExtensions::FormatNumber(std::llround(std::ceil(*value))));
            else
                label.SetText("");
        };
    };
    Keep(power.OurPower().Subscribe(showIn(parts.OurPower)));
    Keep(power.EnemyPower().Subscribe(showIn(parts.EnemyPower)));
}

VersionPanel::VersionPanel(Node& node, TextLabel& text, const VersionOrigin& version,
                           const ISoftUpdateController& softUpdate)
    : BaseUIController(node) {
    text.SetText(fmt::format("{}:{}", version.GetStringAppVersion(), softUpdate.GetSoftUpdateVersion()));
}

} // namespace Ember

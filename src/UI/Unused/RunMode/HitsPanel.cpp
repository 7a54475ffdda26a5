/*
 * Rewrites a text label with the localized title and the given count, parted by one space.
 */
#include "UI/Unused/RunMode/HitsPanel.h"

#include "Core/Locale/LocalizationExtensions.h"
#include "Engine/Ui/TextLabel.h"

#include <fmt/format.h>

namespace Ember {

void HitsPanel::HitsChanged(int count) {
    _text.SetText(fmt::format("{} {}", LocalizationExtensions::Localize("Hits_title"), count));
}

} // namespace Ember

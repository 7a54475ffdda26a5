#include "UI/Unused/RunMode/HitsPanel.h"

#include <fmt/format.h>

#include "Core/Locale/LocalizationExtensions.h"
#include "Engine/Ui/TextLabel.h"

namespace Ember {

void HitsPanel::HitsChanged(int count) {
    _text.SetText(fmt::format("{} {}", LocalizationExtensions::Localize("Hits_title"), count));
}

} // namespace Ember

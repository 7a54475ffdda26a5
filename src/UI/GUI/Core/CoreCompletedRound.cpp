/*
 * Fills in the banner's texts, then runs a task that shows both layouts for the configured time,
 * hides them and reports back through the callback.
 */
#include "UI/GUI/Core/CoreCompletedRound.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Engine/Ui/TextLabel.h"

namespace Ember {

void CoreCompletedRound::Setup(int wave, int reward, std::function<void()> onClose) {
    _parts.RewardText.SetText(DigitExtensions::FormatNumber(reward));
    // A wave index of 0 reads as 1.
    _parts.WaveText.SetText(fmt::format("{} {}", LocalizationExtensions::Localize("caption_wave"),
                                        DigitExtensions::FormatNumber(wave + 1)));
    Tasks().Run(Linger(std::move(onClose)));
}

// The callback is taken by value so that the coroutine owns it across the delay.
Task<> CoreCompletedRound::Linger(std::function<void()> onClose) {
    _parts.VictoryLayout.SetActive(true);
    _parts.RewardLayout.SetActive(true);
    co_await GetScheduler().Delay(_parts.Duration);
    _parts.VictoryLayout.SetActive(false);
    _parts.RewardLayout.SetActive(false);
    if (onClose)
        onClose();
}

} // namespace Ember

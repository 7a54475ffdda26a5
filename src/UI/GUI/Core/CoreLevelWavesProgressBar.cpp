/*
 * Shows the location's title and a row of wave numbers with the present wave in the middle. Show
 * fixes the number of waves, subscribes to the wave counter and draws once; from then on each
 * change of the counter redraws the row through WaveChanged. Hide ends the subscription.
 */
#include "UI/GUI/Core/CoreLevelWavesProgressBar.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Model/SystemModel.h"
#include "Core/User/IUserController.h"
#include "Engine/Ui/TextLabel.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Meta/LocationController.h"

namespace Ember {

CoreLevelWavesProgressBar::CoreLevelWavesProgressBar(Node& node, Parts parts, const LevelData& level,
                                                     IUserController& users, const LocationController& locations)
    : BaseUIController(node), _parts(std::move(parts)), _level(level), _users(users), _locations(locations) {}

Task<> CoreLevelWavesProgressBar::Show() {
    // The bar may be shown before the battle has taken the level that was loaded for it.
    const UserData& user = _users.User();
    _maxWaves = (user.LevelData ? user.LevelData->LevelConfig : _level.LevelConfig).WavesCount;
    _wave = _level.LevelState.Wave.Subscribe([this](int wave) { WaveChanged(wave); });
    // Draws the present wave without relying on the subscription to report it. It must follow the
    // setting of _maxWaves, which decides how many icons on the right appear.
    WaveChanged(_level.LevelState.Wave.Get());

    const LocationModel* location = _locations.CurrentLocationModel();
    // The counter starts at zero, so 2 is shown as 3. Without a location the name stays empty.
    _parts.LocationText.SetText(fmt::format("{}. {}", DigitExtensions::FormatNumber(user.GameData.LocationCounter + 1),
                                            location ? LocalizationExtensions::Localize(location->NameKey) : ""));
    co_await BaseUIController::Show();
}

Task<> CoreLevelWavesProgressBar::Hide() {
    // Dropped before the hiding starts, so a wave that changes meanwhile no longer redraws the
    // row.
    _wave.Reset();
    return BaseUIController::Hide();
}

void CoreLevelWavesProgressBar::WaveChanged(int waveIndex) {
    // Starts at the number of the leftmost icon. With three left icons and index 1 this is -1: the
    // left icons get -1, 0 and 1, of which only the last is shown, and the middle one gets 2.
    int number = waveIndex + 1 - static_cast<int>(_parts.LeftWaves.size());
    const auto showNext = [&](const CoreLevelWaveIcon& icon, bool exists) {
        icon.Root.SetActive(exists);
        icon.WaveText.SetText(DigitExtensions::FormatNumber(number++));
    };
    for (const CoreLevelWaveIcon& icon : _parts.LeftWaves)
        showNext(icon, number >= 1);
    showNext(_parts.CurrentWave, true);
    for (const CoreLevelWaveIcon& icon : _parts.RightWaves)
        showNext(icon, number <= _maxWaves);
}

} // namespace Ember

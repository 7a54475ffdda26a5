/*
 * Keeps the counters, times and player values that go into statistic records, and stores the
 * counters, the device identifier and the in-game time in the preferences. The main thread copies
 * the player through TakeSnapshot, and Populate combines that copy with the session's times under
 * one mutex, so it can serve other threads. A change to the profile reaches records only with the
 * next TakeSnapshot. ResetTimer starts from the stored in-game time, so UpdateLastInGameTime has
 * to run before it, or the seconds since the last store are lost.
 */
#include "Core/Statistic/StatisticDataAccess.h"

#include "Core/Server/ISoftUpdateController.h"
#include "Core/Statistic/BaseStatisticEvent.h"
#include "Core/Statistic/FirstStageStatisticController.h"
#include "Core/User/IUserController.h"
#include "Engine/Base/Guid.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/Preferences.h"

#include <algorithm>
#include <limits>

namespace Ember {
namespace {

constexpr std::string_view InGameKey = "InGameKey";
constexpr std::string_view SessionCountKey = "SessionCount";
constexpr std::string_view EnterCountKey = "EnterCount";
constexpr std::string_view DeviceIdKey = "DeviceId";

// The first run stores a new identifier and later runs find it, so it lasts as long as the
// preferences do.
std::string LoadDeviceIdentifier(Preferences& preferences) {
    if (preferences.GetString(DeviceIdKey).empty())
        preferences.SetString(DeviceIdKey, Guid::New().ToString());
    return preferences.GetString(DeviceIdKey);
}

/// The preferences may hold any number, damaged or from a long life: a count stops at the largest.
int OneMore(int count) {
    // 41 gives 42, while the largest int stays as it is, because adding one to it would be
    // undefined signed overflow.
    return count < std::numeric_limits<int>::max() ? count + 1 : count;
}

} // namespace

// The parameter is moved from first, so the later initializers read _sources instead. This relies
// on _sources being declared before the other members.
StatisticDataAccess::StatisticDataAccess(Sources sources)
    : _sources(std::move(sources)),
      _deviceIdentifier(LoadDeviceIdentifier(_sources.Prefs)),
      _enterCount(_sources.Prefs.GetInt(EnterCountKey)),
      _sessionCount(_sources.Prefs.GetInt(SessionCountKey)),
      _sessionTime(_sources.Clock) {
    UpdateSessionKey();
    ResetTimer();
}

void StatisticDataAccess::TakeSnapshot() {
    Player player;
    player.SoftUpdateVersion = _sources.SoftUpdate.GetSoftUpdateVersion();
    player.Groups = _sources.Groups();
    if (const StatisticData* profile = GetUserStatisticData()) {
        player.UserId = profile->UserId;
        player.InstallTime = profile->installTime;
        player.InstallVersion = profile->installVersion;
        player.InstallSoftVersion = profile->installSoftVersion;
        player.MaxCompletedLevel = _sources.Users.User().MaxCompletedLevel;
        player.Currencies = profile->CurrencyString;
        player.Collection = profile->CollectionString;
        player.Deck = profile->DeckString;
    }
    // The values are gathered before the lock, under which nothing may log. Only the move runs
    // inside it, so Populate sees either the old player or the new one, never a mixture.
    const std::scoped_lock lock(_mutex);
    _player = std::move(player);
}

void StatisticDataAccess::Populate(FirstCommonFields& record, IncrementalData place) const {
    const std::scoped_lock lock(_mutex);
    const std::int64_t installTime = _player.InstallTime != 0 ? _player.InstallTime : _enterTime;
    // The stopwatch is read directly, because GetSessionMilliseconds would lock the same
    // non-recursive mutex again.
    const std::int64_t sessionSeconds = _sessionTime.ElapsedMilliseconds() / 1000;

    record.client_time = GetLocalTimeUtc();
    record.client_time_local = GetLocalTime();
    record.user_id = _player.UserId;
    record.device_id = _deviceIdentifier;
    std::erase(record.device_id, '-');
    record.install_client_time = installTime;
    record.install_client_date = installTime;
    record.install_version = _player.InstallVersion;
    record.install_soft_update = _player.InstallSoftVersion;
    record.app_version = _sources.AppVersion;
    record.soft_update = _player.SoftUpdateVersion;
    record.session_key = _sessionKey;
    record.session_counter = _sessionCount;
    record.session_duration = place.Time;
    // Seconds since the install: installed at 1000, entered at 5000 and 30 seconds into the
    // session gives 4030. With 600 earlier in-game seconds, game_tsi becomes 630.
    record.tsi = _enterTime + sessionSeconds - installTime;
    record.day = GetLifeTimeInDay(installTime);
    record.game_tsi = _earlierInGameSeconds + sessionSeconds;
    record.event_index = place.Index;
    record.group = _player.Groups.Group;
    std::tie(record.group_0, record.group_1, record.group_2, record.group_3, record.group_4, record.group_5) =
        std::tuple_cat(_player.Groups.Slots);
    record.app_id = _sources.AppId;

    if (!_player.UserId.empty()) {
        record.temp_int2 = _player.MaxCompletedLevel + 1;
        record.temp_str1 = _player.Currencies;
        record.temp_str2 = _player.Collection;
        record.temp_str3 = _player.Deck;
    }
}

std::int64_t StatisticDataAccess::GetSessionMilliseconds() const {
    const std::scoped_lock lock(_mutex);
    return _sessionTime.ElapsedMilliseconds();
}

std::int64_t StatisticDataAccess::GetLocalTime() const {
    return GetLocalTimeUtc() + _sources.Clock.UtcOffsetSeconds();
}

StatisticData* StatisticDataAccess::GetUserStatisticData() const {
    return _sources.Users.HasUser() ? &_sources.Users.User().StatisticData : nullptr;
}

std::string StatisticDataAccess::GetUserDataToString() const {
    return _sources.Users.HasUser() ? ToJson(_sources.Users.User()) : "";
}

std::int64_t StatisticDataAccess::GetInstallTime() const {
    const StatisticData* profile = GetUserStatisticData();
    return profile && profile->installTime != 0 ? profile->installTime : _enterTime;
}

int StatisticDataAccess::GetLifeTimeInHours(std::int64_t installTime) const {
    // Whole hours: 90000 seconds give 25, which GetLifeTimeInDay turns into day 1. An unset
    // install time gives 0.
    return installTime > 0 ? static_cast<int>((GetLocalTimeUtc() - installTime) / 3600) : 0;
}

// GetInstallTime prefers a time already in the profile, so a repeated call changes nothing.
void StatisticDataAccess::UpdateInstallTime() {
    if (StatisticData* profile = GetUserStatisticData())
        profile->installTime = GetInstallTime();
}

void StatisticDataAccess::UpdateLastActivityTime() {
    if (StatisticData* profile = GetUserStatisticData())
        profile->lastActivityTime = GetLocalTimeUtc();
}

void StatisticDataAccess::UpdateLastInGameTime() {
    // A total and not an increment, so repeated calls in one session do not count time twice: 600
    // earlier seconds and 90500 milliseconds give 690. The sum is made in 64 bits and capped,
    // since it may exceed an int.
    const std::int64_t seconds = std::int64_t{_earlierInGameSeconds} + GetSessionMilliseconds() / 1000;
    _sources.Prefs.SetInt(InGameKey,
                          static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max())));
}

void StatisticDataAccess::IncrementEnterCount() {
    _enterCount = OneMore(_enterCount);
    _sources.Prefs.SetInt(EnterCountKey, _enterCount);
}

void StatisticDataAccess::IncrementSessionCount() {
    _sessionCount = OneMore(_sessionCount);
    _sources.Prefs.SetInt(SessionCountKey, _sessionCount);
}

void StatisticDataAccess::UpdateSessionKey() {
    const std::scoped_lock lock(_mutex);
    _sessionKey = Guid::New().ToString();
}

void StatisticDataAccess::ResetTimer() {
    // Read before the lock, to keep the preferences out of it. The three writes share one lock, so
    // no record mixes the new start time with the old in-game seconds.
    const int inGameSeconds = _sources.Prefs.GetInt(InGameKey);
    const std::scoped_lock lock(_mutex);
    _sessionTime.Restart();
    _enterTime = GetLocalTimeUtc();
    _earlierInGameSeconds = inGameSeconds;
}

} // namespace Ember

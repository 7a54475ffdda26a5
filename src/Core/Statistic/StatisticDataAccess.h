#pragma once

#include "Engine/Platform/WallClock.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace Ember {

class ISoftUpdateController;
class IUserController;
class Preferences;
struct FirstCommonFields;
struct IncrementalData;
struct StatisticData;

/// The player's place in the A/B tests.
struct StatisticGroups {
    int Group = 0;
    std::array<int, 6> Slots{};
};

/// The one source of the values that every statistic record carries. Main thread only, unless a member says otherwise.
class StatisticDataAccess {
public:
    struct Sources {
        const IWallClock& Clock;
        Preferences& Prefs;
        IUserController& Users;
        const ISoftUpdateController& SoftUpdate;
        std::function<StatisticGroups()> Groups;
        std::string AppId;
        int AppVersion = 0;
    };

    explicit StatisticDataAccess(Sources sources);

    /// Copies what records say about the player, so that other threads never read the player state.
    void TakeSnapshot();
    /// Fills the common fields from the last snapshot. Any thread.
    void Populate(FirstCommonFields& record, IncrementalData place) const;
    /// Takes the next event index. Any thread.
    int IncreaseEventIndex() { return _eventIndex++; }
    /// Any thread.
    std::int64_t GetSessionMilliseconds() const;
    /// The device's wall clock read as if it were UTC, in seconds. Any thread.
    std::int64_t GetLocalTime() const;
    std::int64_t GetLocalTimeUtc() const { return _sources.Clock.UtcSeconds(); }

    /// Null while there is no player state.
    StatisticData* GetUserStatisticData() const;
    std::string GetUserDataToString() const;
    /// Unix seconds; the start of this session while the profile has none.
    std::int64_t GetInstallTime() const;
    int GetLifeTimeInHours(std::int64_t installTime) const;
    int GetLifeTimeInDay(std::int64_t installTime) const { return GetLifeTimeInHours(installTime) / 24; }
    int GetEnterCount() const { return _enterCount; }
    const std::string& GetAppId() const { return _sources.AppId; }
    /// A random identifier made for this installation. The machine's own is never read.
    const std::string& GetDeviceIdentifier() const { return _deviceIdentifier; }

    void UpdateInstallTime();
    void UpdateLastActivityTime();
    void UpdateLastInGameTime();
    void IncrementEnterCount();
    void IncrementSessionCount();
    void UpdateSessionKey();
    /// Starts the session's time anew, from the in-game time that was stored last.
    void ResetTimer();

private:
    struct Player {
        std::string UserId;
        std::int64_t InstallTime = 0;
        int InstallVersion = 0;
        int InstallSoftVersion = 0;
        int SoftUpdateVersion = 0;
        int MaxCompletedLevel = 0;
        std::string Currencies, Collection, Deck;
        StatisticGroups Groups;
    };

    Sources _sources;
    const std::string _deviceIdentifier;
    int _enterCount;
    std::atomic<int> _sessionCount;
    std::atomic<int> _eventIndex = 0;

    // Guards the rest, which only the main thread writes. Nothing may log under it: the error capture takes it too.
    mutable std::mutex _mutex;
    Player _player;
    std::string _sessionKey;
    Stopwatch _sessionTime;
    std::int64_t _enterTime = 0;
    int _earlierInGameSeconds = 0;
};

} // namespace Ember

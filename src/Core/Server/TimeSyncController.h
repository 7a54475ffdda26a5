#pragma once

#include "Engine/Base/Task.h"

#include <cstdint>
#include <functional>

namespace Ember {

class IServerController;
class IUserController;
class IWallClock;
class Scheduler;

/// Schedules the synchronisations of the server clock and keeps the player's adopted time zone, which follows the
/// device's only after five days, so that changing the zone cannot bring a new day early.
class TimeSyncController {
public:
    TimeSyncController(IServerController& server, IUserController& users, Scheduler& scheduler, const IWallClock& clock,
                       std::function<void()> afterSync);

    /// Synchronises now, and goes on from there in place of the old schedule.
    void Restart();
    /// Weighs the device's zone against the adopted one. Call it when the server's time is known.
    void SetTimeZoneOffset();

    bool IsSync() const { return _isSync; }
    /// In ms, always whole hours.
    std::int64_t TimeZoneOffset() const { return _timeZoneOffset; }

private:
    Task<> SyncLoop();

    IServerController& _server;
    IUserController& _users;
    Scheduler& _scheduler;
    const IWallClock& _clock;
    std::function<void()> _afterSync;
    std::int64_t _timeZoneOffset = 0;
    bool _isSync = false;
    TaskScope _schedule;
};

} // namespace Ember

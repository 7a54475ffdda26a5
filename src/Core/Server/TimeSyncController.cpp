/*
 * Repeats the check of the server clock on a timer and decides which time zone counts for the
 * player. The loop waits five minutes after a good check and nine seconds after a failed one. What
 * the zone decision needs lies in the user data, as an adopted zone and a candidate, and the
 * constructor takes the adopted zone up again from there.
 */
#include "Core/Server/TimeSyncController.h"

#include "Core/Server/IServerController.h"
#include "Core/User/IUserController.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Platform/WallClock.h"

namespace Ember {
namespace {

constexpr float SyncSeconds = 5 * 60;
constexpr float RetrySeconds = 9;
constexpr std::int64_t Hour = 3'600'000;
constexpr std::int64_t TimeForChangeTimeZone = 5 * 24 * Hour;

} // namespace

TimeSyncController::TimeSyncController(IServerController& server, IUserController& users, Scheduler& scheduler,
                                       const IWallClock& clock, std::function<void()> afterSync)
    : _server(server), _users(users), _scheduler(scheduler), _clock(clock), _afterSync(std::move(afterSync)) {
    if (const auto& adopted = _users.User().userTimeOffset)
        _timeZoneOffset = adopted->TimeZone;
}

void TimeSyncController::Restart() {
    // Without this, a second loop would run beside the first.
    _schedule.CancelAll();
    _schedule.Run(SyncLoop());
}

Task<> TimeSyncController::SyncLoop() {
    while (true) {
        _isSync = co_await _server.CheckServerTime();
        Log::Info("time synced");
        _afterSync();
        co_await _scheduler.Delay(_isSync ? SyncSeconds : RetrySeconds, Clock::Engine);
    }
}

void TimeSyncController::SetTimeZoneOffset() {
    // The division drops the part of an hour: 19800 s gives 5, hence 18,000,000 ms.
    const std::int64_t zone = _clock.StandardUtcOffsetSeconds() / 3600 * Hour;
    const std::int64_t now = _server.GetServerTimeInMilliseconds().ServerTime;
    const UserTimeZoneCheck seenNow{.TimeZone = zone, .TimeCheckMark = now};
    auto& adopted = _users.User().userTimeOffset;
    auto& candidate = _users.User().tempUserTimeOffset;

    const bool isCandidate = candidate && candidate->TimeZone == zone;
    // The first zone ever seen is adopted at once. A different one later becomes the candidate,
    // and is adopted when it is seen again at least 432,000,000 ms after its mark.
    if (!adopted || !candidate || (isCandidate && now - TimeForChangeTimeZone >= candidate->TimeCheckMark)) {
        adopted = seenNow;
        _timeZoneOffset = zone;
    } else if (adopted->TimeZone == zone) {
        adopted->TimeCheckMark = now;
        return;
    }
    // The candidate's mark stays at the moment when its zone was first seen.
    if (!isCandidate)
        candidate = seenNow;
}

} // namespace Ember

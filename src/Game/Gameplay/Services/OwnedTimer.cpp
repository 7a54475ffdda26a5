/*
 * Keeps at most one timer entry per object: both start methods cancel the old entry, then register
 * the new one under a fresh id.
 */
#include "Game/Gameplay/Services/OwnedTimer.h"

#include "Game/Gameplay/Services/TimerService.h"

#include <utility>

namespace Ember {

void OwnedTimer::After(float delay, std::function<void()> action) {
    Cancel();
    _id = _timers.GetNextEntryId();
    _timers.RegisterDelayed(delay, std::move(action), _id);
}

void OwnedTimer::Every(float interval, std::function<void()> action) {
    Cancel();
    _id = _timers.GetNextEntryId();
    _timers.RegisterEntry(interval, std::move(action), _id, TimerService::Forever);
}

void OwnedTimer::Cancel() {
    // The id is emptied before Kill runs, so a repeated Cancel does nothing.
    if (!_id.empty())
        _timers.Kill(std::exchange(_id, {}), false);
}

} // namespace Ember

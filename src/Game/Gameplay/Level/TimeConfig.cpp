/*
 * Copies scheduler time into fields that stay fixed until the next update call, and adds up real
 * time over separate stopwatch runs.
 */
#include "Game/Gameplay/Level/TimeConfig.h"

#include "Engine/Base/Scheduler.h"

namespace Ember {

void BattleStopwatch::Start() {
    if (!_startedAt)
        _startedAt = _scheduler.Now(Clock::Real);
}

void BattleStopwatch::Stop() {
    // Must come before the reset, which would drop the span still running.
    _elapsed = ElapsedSeconds();
    _startedAt.reset();
}

double BattleStopwatch::ElapsedSeconds() const {
    return _elapsed + (_startedAt ? _scheduler.Now(Clock::Real) - *_startedAt : 0.0);
}

void TimeConfig::SetTimeMultiplier(float value) {
    _timeMultiplier = value;
    if (value != 0.0f)
        CachedMultiplier = value;
    // Raised last, so listeners already see the new multiplier and cache.
    TimeMultiplierChanged.Raise(value);
}

void TimeConfig::UpdateTimeDelta() {
    _multipliedTimeDelta = _scheduler.DeltaTime() * _timeMultiplier;
}

void TimeConfig::UpdateCurrentTime() {
    _currentTime = static_cast<float>(_scheduler.Now());
}

} // namespace Ember

/*
 * Counts timers down by the clock's frame delta and runs their callbacks. New timers wait in
 * _pending; UpdateSystem moves them to _active, updates those alive and not paused, then sweeps
 * out the dead. Both lists have an index by id that must change along with them: _pendingById
 * holds positions, _activeById raw pointers to timers that _active owns.
 */
#include "Game/Gameplay/Services/TimerService.h"

#include "Game/Gameplay/Level/TimeConfig.h"

#include <algorithm>

namespace Ember {

TimerEntryDelayed::TimerEntryDelayed(float delay, std::function<void()> onComplete, float updateInterval,
                                     std::function<void(float)> onUpdate)
    : _delay(delay),
      _onComplete(std::move(onComplete)),
      _updateInterval(updateInterval),
      _onUpdate(std::move(onUpdate)) {
    Reset();
}

void TimerEntryDelayed::Reset() {
    IsAlive = true;
    _remaining = _delay;
    _untilUpdate = _updateInterval;
}

void TimerEntryDelayed::Update(float timeDelta) {
    _remaining -= timeDelta;
    if (_onUpdate && _updateInterval > 0.0f) {
        _untilUpdate -= timeDelta;
        if (_untilUpdate <= 0.0f) {
            // With a delay of 1, an interval of 0.5 and steps of 0.3, this reports about 0.4 on
            // the second step and -0.2 on the fourth, just before completion: the last report can
            // be below zero.
            _onUpdate(_remaining);
            _untilUpdate = _updateInterval;
        }
    }
    if (_remaining > 0.0f)
        return;
    if (_onComplete)
        _onComplete();
    Kill();
}

TimerEntryRepeated::TimerEntryRepeated(float interval, std::function<void()> action, int repeatCount)
    : _interval(interval), _action(std::move(action)), _repeatCount(repeatCount) {
    Reset();
}

void TimerEntryRepeated::Reset() {
    IsAlive = true;
    _remaining = _interval;
    _currentRepeat = 0;
}

void TimerEntryRepeated::Update(float timeDelta) {
    _remaining -= timeDelta;
    if (_remaining > 0.0f)
        return;
    if (_action)
        _action();
    // An interval of 1 with steps of 0.3 fires on every fourth step, since the 0.2 overshot isn't
    // carried over.
    _remaining = _interval;
    // A negative count skips the increment, so an endless timer can't overflow the counter; a
    // count of 0 ends after the first firing, as 1 >= 0.
    if (_repeatCount >= 0 && ++_currentRepeat >= _repeatCount)
        Kill();
}

std::string TimerService::GetNextEntryId() {
    return "timer_" + std::to_string(_defaultCounter++);
}

void TimerService::RegisterDelayed(float delay, std::function<void()> onComplete, std::string entryId) {
    RegisterDelayed(delay, std::move(onComplete), 0.0f, {}, std::move(entryId));
}

void TimerService::RegisterDelayed(float delay, std::function<void()> onComplete, float updateInterval,
                                   std::function<void(float)> onUpdate, std::string entryId) {
    Register(std::move(entryId),
             std::make_unique<TimerEntryDelayed>(delay, std::move(onComplete), updateInterval, std::move(onUpdate)));
}

void TimerService::RegisterEntry(float interval, std::function<void()> action, std::string entryId, int repeatCount) {
    Register(std::move(entryId), std::make_unique<TimerEntryRepeated>(interval, std::move(action), repeatCount));
}

void TimerService::RegisterFinishAt(float finishAt, std::function<void()> onComplete, std::string entryId) {
    // A finishAt of 10 at time 7.5 gives a delay of 2.5; a moment already past gives a negative
    // one, which completes on the first update.
    RegisterDelayed(finishAt - _clock.CurrentTime(), std::move(onComplete), std::move(entryId));
}

void TimerService::Register(std::string entryId, std::unique_ptr<AbstractTimerEntry> entry) {
    if (entryId.empty())
        entryId = GetNextEntryId();
    if (FindActive(entryId)) {
        _log.LogWarn("Timer entry with ID {} already exists.", entryId);
    } else if (const auto same = _pendingById.find(entryId); same != _pendingById.end()) {
        _pending[same->second].Timer = std::move(entry);
    } else {
        // The position must be taken and the id copied before the next line grows the vector and
        // moves the id away.
        _pendingById.emplace(entryId, _pending.size());
        _pending.push_back({std::move(entryId), std::move(entry)});
    }
}

void TimerService::Kill(const std::string& entryId, bool isOnlyActive) {
    // An active timer is only marked here and leaves with the sweep in UpdateSystem; if its turn
    // in the current step is still to come, it no longer fires.
    if (AbstractTimerEntry* timer = FindActive(entryId))
        timer->Kill();
    else if (const auto pending = _pendingById.find(entryId); !isOnlyActive && pending != _pendingById.end()) {
        // The slot stays, empty, so that the others keep their places; a new timer of that id comes last.
        _pending[pending->second].Timer.reset();
        _pendingById.erase(pending);
    }
}

void TimerService::Pause(const std::string& entryId, bool isPaused) {
    if (AbstractTimerEntry* timer = FindActive(entryId))
        timer->SetPause(isPaused);
}

std::optional<float> TimerService::TryGetRemaining(const std::string& entryId) const {
    const AbstractTimerEntry* timer = FindActive(entryId);
    return timer && timer->IsAlive ? std::optional(timer->RemainingTime()) : std::nullopt;
}

void TimerService::UpdateSystem() {
    for (Entry& entry : _pending) {
        if (!entry.Timer)
            continue;
        // The pointer stays valid as the entry moves, because only the unique_ptr changes hands,
        // not the timer.
        _activeById.emplace(entry.Id, entry.Timer.get());
        _active.push_back(std::move(entry));
    }
    _pending.clear();
    _pendingById.clear();

    // Callbacks may register timers here: these go to _pending, so _active doesn't grow under the
    // loop.
    for (const Entry& entry : _active) {
        if (entry.Timer->IsAlive && !entry.Timer->IsPaused)
            entry.Timer->Update(_clock.GetTimeDelta());
    }

    std::erase_if(_active, [this](const Entry& entry) {
        if (entry.Timer->IsAlive)
            return false;
        // Without this the index would keep a dangling pointer and go on blocking the id.
        _activeById.erase(entry.Id);
        return true;
    });
}

void TimerService::Dispose() {
    _activeById.clear();
    _active.clear();
    _pending.clear();
    _pendingById.clear();
    _defaultCounter = 0;
}

AbstractTimerEntry* TimerService::FindActive(const std::string& entryId) const {
    const auto found = _activeById.find(entryId);
    return found == _activeById.end() ? nullptr : found->second;
}

} // namespace Ember

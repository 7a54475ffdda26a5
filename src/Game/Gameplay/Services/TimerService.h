#pragma once

#include "Core/Utils/Logger.h"
#include "Game/Gameplay/Services/BaseService.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Ember {

class TimeConfig;

/// One timer. It counts game time down and drops what it overshoots.
class AbstractTimerEntry {
public:
    virtual ~AbstractTimerEntry() = default;

    virtual void Reset() = 0;
    virtual void Update(float timeDelta) = 0;
    float RemainingTime() const { return _remaining; }
    /// Fired for the last time, or killed.
    bool IsCompleted() const { return !IsAlive; }
    void Kill() { IsAlive = false; }
    void SetPause(bool isPaused) { IsPaused = isPaused; }

    bool IsAlive = true; // until it has fired for the last time or is killed
    bool IsPaused = false;

protected:
    float _remaining = 0.0f;
};

/// Fires once, and may report the remaining time at intervals on the way.
class TimerEntryDelayed final : public AbstractTimerEntry {
public:
    TimerEntryDelayed(float delay, std::function<void()> onComplete, float updateInterval = 0.0f,
                      std::function<void(float)> onUpdate = {});

    void Reset() override;
    void Update(float timeDelta) override;

private:
    float _delay;
    std::function<void()> _onComplete;
    float _updateInterval;
    std::function<void(float)> _onUpdate;
    float _untilUpdate = 0.0f;
};

/// Fires at intervals: at least once, and without end for a negative count.
class TimerEntryRepeated final : public AbstractTimerEntry {
public:
    TimerEntryRepeated(float interval, std::function<void()> action, int repeatCount);

    void Reset() override;
    void Update(float timeDelta) override;

private:
    float _interval;
    std::function<void()> _action;
    int _repeatCount;
    int _currentRepeat = 0;
};

/// Runs game-time timers in the order in which they were registered. A timer fires at most once a frame. Wherever an
/// id is left empty, one is generated.
class TimerService : public BaseService {
public:
    static constexpr int Forever = -1;

    TimerService(const TimeConfig& clock, const EngineLogger& logger) : _clock(clock), _log(logger) {}

    std::string GetNextEntryId();

    void RegisterDelayed(float delay, std::function<void()> onComplete, std::string entryId = {});
    void RegisterDelayed(float delay, std::function<void()> onComplete, float updateInterval,
                         std::function<void(float)> onUpdate, std::string entryId = {});
    void RegisterEntry(float interval, std::function<void()> action, std::string entryId, int repeatCount);
    void RegisterFinishAt(float finishAt, std::function<void()> onComplete, std::string entryId = {});
    /// An id that is still active, even if killed, is refused with a warning.
    void Register(std::string entryId, std::unique_ptr<AbstractTimerEntry> entry);

    /// With isOnlyActive, a timer registered since the last step is spared.
    void Kill(const std::string& entryId, bool isOnlyActive);
    void Pause(const std::string& entryId, bool isPaused);
    std::optional<float> TryGetRemaining(const std::string& entryId) const;

    void UpdateSystem();
    void Dispose() override;

private:
    struct Entry {
        std::string Id;
        std::unique_ptr<AbstractTimerEntry> Timer;
    };

    AbstractTimerEntry* FindActive(const std::string& entryId) const;

    const TimeConfig& _clock;
    TypedLogger<TimerService> _log;
    // Added during a step, started in the next: a timer never fires in the frame that made it.
    std::vector<Entry> _pending; // a killed one leaves an empty slot
    std::unordered_map<std::string, std::size_t> _pendingById;
    std::vector<Entry> _active;
    std::unordered_map<std::string, AbstractTimerEntry*> _activeById;
    int _defaultCounter = 0;
};

} // namespace Ember

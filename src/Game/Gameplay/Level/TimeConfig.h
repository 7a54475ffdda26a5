#pragma once

#include "Core/Model/BattleConfigs.h"
#include "Engine/Base/Event.h"

#include <optional>

namespace Ember {

class Scheduler;

/// Adds up the real time between each Start and Stop.
class BattleStopwatch {
public:
    explicit BattleStopwatch(const Scheduler& scheduler) : _scheduler(scheduler) {}

    void Start();
    void Stop();
    double ElapsedSeconds() const;

private:
    const Scheduler& _scheduler;
    std::optional<double> _startedAt;
    double _elapsed = 0.0;
};

/// The battle clock. It is read off the engine's once per battle frame, and stands still in between.
class TimeConfig {
public:
    explicit TimeConfig(const Scheduler& scheduler) : Stopwatch(scheduler), _scheduler(scheduler) {}

    /// The battle speed: 1 is normal, 0 paused.
    float TimeMultiplier() const { return _timeMultiplier; }
    void SetTimeMultiplier(float value);

    void UpdateTimeDelta();
    void UpdateCurrentTime();

    /// The game time that the last battle frame took. Durations, cooldowns and turning are counted in it.
    float GetTimeDelta() const { return _multipliedTimeDelta; }
    /// Engine time at the last battle frame: it knows no battle speed and runs on through a pause.
    float CurrentTime() const { return _currentTime; }
    /// Times game time, this makes projectiles fly at half of real time whatever the battle speed.
    float PlayerShootTime() const { return 0.5f / _timeMultiplier; }
    float EnemyShootTime() const { return PlayerShootTime(); }

    Event<float> TimeMultiplierChanged;
    float CachedMultiplier = 0.0f; // the last one that was not 0
    std::optional<Ember::FightSpeedMultiplier> FightSpeedMultiplier;
    BattleStopwatch Stopwatch; // all battles since the game started

private:
    const Scheduler& _scheduler;
    float _timeMultiplier = 0.0f;
    float _currentTime = 0.0f;
    float _multipliedTimeDelta = 0.0f;
};

} // namespace Ember

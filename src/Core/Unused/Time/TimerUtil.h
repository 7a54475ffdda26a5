#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace Ember {

/// Countdown timers that their owner advances with its own time step.
class TimerUtil {
public:
    void Start(float duration, std::function<void()> onComplete = {});

    /// Counts down, newest timer first. A timer started by a callback waits for the next update.
    void Update(float deltaTime);

    /// Drops every timer without calling it.
    void StopAll() {
        _timers.clear();
        ++_stopCount;
    }

    std::size_t GetActiveTimersCount() const { return _timers.size(); }

private:
    struct Timer {
        float Duration = 0; // s
        float TimeLeft = 0; // s
        bool IsRunning = true;
        std::function<void()> OnComplete;
    };

    std::vector<Timer> _timers;
    // Tells a running walk that a callback has emptied the list under it.
    unsigned _stopCount = 0;
};

} // namespace Ember

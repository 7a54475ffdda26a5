/*
 * Keeps the countdowns in one list and removes each as it ends, allowing callbacks to start or
 * stop timers during the walk.
 */
#include "Core/Unused/Time/TimerUtil.h"

#include <utility>

namespace Ember {

void TimerUtil::Start(float duration, std::function<void()> onComplete) {
    _timers.push_back({.Duration = duration, .TimeLeft = duration, .OnComplete = std::move(onComplete)});
}

void TimerUtil::Update(float deltaTime) {
    const unsigned stopCount = _stopCount;
    // Walking backwards, an erase moves only timers already visited, and those appended by a
    // callback lie behind the index.
    for (auto index = std::ssize(_timers) - 1; index >= 0; --index) {
        Timer& timer = *(_timers.begin() + index);
        if (!timer.IsRunning) {
            continue;
        }
        timer.TimeLeft -= deltaTime;
        if (timer.TimeLeft > 0) {
            continue;
        }
        timer.IsRunning = false;
        // Moved to a local first, because a callback that starts a timer may reallocate the list
        // and leave the reference dangling.
        if (const auto onComplete = std::move(timer.OnComplete)) {
            onComplete();
        }
        // After StopAll the index no longer points at this timer, so nothing may be erased.
        if (stopCount != _stopCount) {
            return;
        }
        _timers.erase(_timers.begin() + index);
    }
}

} // namespace Ember

#pragma once

#include <functional>
#include <string>

namespace Ember {

class TimerService;

/// A timer that cannot outlive its owner: it is cancelled when started again and when destroyed, also in the frame
/// that started it.
class OwnedTimer {
public:
    explicit OwnedTimer(TimerService& timers) : _timers(timers) {}
    OwnedTimer(const OwnedTimer&) = delete;
    OwnedTimer& operator=(const OwnedTimer&) = delete;
    ~OwnedTimer() { Cancel(); }

    void After(float delay, std::function<void()> action);
    void Every(float interval, std::function<void()> action);
    void Cancel();

private:
    TimerService& _timers;
    std::string _id;
};

} // namespace Ember

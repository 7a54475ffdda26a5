#pragma once

#include <cstdint>

namespace Ember {

/// The device's calendar time and a monotonic counter. Callable from any thread.
class IWallClock {
public:
    virtual ~IWallClock() = default;

    /// Milliseconds since the Unix epoch. Jumps when the player changes the device's time.
    virtual std::int64_t UtcMilliseconds() const = 0;
    /// Milliseconds since an arbitrary moment. Never goes back.
    virtual std::int64_t MonotonicMilliseconds() const = 0;
    /// Seconds east of UTC right now, daylight saving included.
    virtual int UtcOffsetSeconds() const = 0;
    /// Seconds east of UTC outside daylight saving.
    virtual int StandardUtcOffsetSeconds() const = 0;

    std::int64_t UtcSeconds() const { return UtcMilliseconds() / 1000; }
};

class SystemWallClock final : public IWallClock {
public:
    std::int64_t UtcMilliseconds() const override;
    std::int64_t MonotonicMilliseconds() const override;
    int UtcOffsetSeconds() const override;
    int StandardUtcOffsetSeconds() const override;
};

/// Runs from the moment it is made.
class Stopwatch {
public:
    explicit Stopwatch(const IWallClock& clock) : _clock(&clock), _start(clock.MonotonicMilliseconds()) {}

    std::int64_t ElapsedMilliseconds() const { return _clock->MonotonicMilliseconds() - _start; }
    void Restart() { _start = _clock->MonotonicMilliseconds(); }

private:
    const IWallClock* _clock;
    std::int64_t _start;
};

} // namespace Ember

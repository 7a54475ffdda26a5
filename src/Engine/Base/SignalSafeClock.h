#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <limits>

/// The monotonic clock and a patient retry, with nothing but system calls that a signal handler may make.
namespace Ember::SignalSafeClock {

/// Nanoseconds of the monotonic clock.
using Instant = std::int64_t;
constexpr Instant Never = std::numeric_limits<Instant>::max();

inline Instant Now() noexcept {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return Instant{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

constexpr Instant Nanoseconds(std::chrono::nanoseconds time) {
    return time.count();
}

/// Tries every millisecond until `attempt` succeeds or `until` has come; says whether it succeeded.
template <class Try>
bool Patiently(Instant until, Try&& attempt) noexcept {
    constexpr timespec Pause{.tv_sec = 0, .tv_nsec = 1'000'000};
    for (;;) {
        if (attempt())
            return true;
        if (Now() >= until)
            return false;
        nanosleep(&Pause, nullptr);
    }
}

} // namespace Ember::SignalSafeClock

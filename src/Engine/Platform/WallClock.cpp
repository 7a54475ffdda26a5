#include "Engine/Platform/WallClock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Ember {
namespace {

template <class Source>
std::int64_t MillisecondsOf() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Source::now().time_since_epoch()).count();
}

int OffsetAt(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return static_cast<int>(local.tm_gmtoff);
}

} // namespace

std::int64_t SystemWallClock::UtcMilliseconds() const {
    return MillisecondsOf<std::chrono::system_clock>();
}

std::int64_t SystemWallClock::MonotonicMilliseconds() const {
    return MillisecondsOf<std::chrono::steady_clock>();
}

int SystemWallClock::UtcOffsetSeconds() const {
    return OffsetAt(std::time(nullptr));
}

int SystemWallClock::StandardUtcOffsetSeconds() const {
    // Daylight saving only ever adds, and in every zone one of three evenly spaced days of the year is without it.
    constexpr std::time_t ThirdOfYear = 122 * 24 * 3600;
    const std::time_t now = std::time(nullptr);
    return std::min({OffsetAt(now), OffsetAt(now + ThirdOfYear), OffsetAt(now + 2 * ThirdOfYear)});
}

} // namespace Ember

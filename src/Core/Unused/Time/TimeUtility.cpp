/*
 * Converts between units of time and builds time texts from plain counts, without keeping any
 * state. Functions that need the present moment or the zone offset take the clock as an argument.
 */
#include "Core/Unused/Time/TimeUtility.h"

#include "Engine/Platform/WallClock.h"

#include <fmt/chrono.h>

namespace Ember::TimeUtility {

std::int64_t ConvertMinutesToMilliseconds(std::int64_t minutes) {
    return minutes * MillisecondsInMinute;
}

std::int64_t ConvertMinutesToSeconds(int minutes) {
    // Widened before the multiplication: 40,000,000 minutes give 2,400,000,000 seconds, more than
    // a 32-bit int holds.
    return std::int64_t{minutes} * SecondsInMinute;
}

std::int64_t ConvertMillisecondsToMinutes(std::int64_t milliseconds) {
    return milliseconds / MillisecondsInMinute;
}

float ConvertMillisecondsToHours(std::int64_t milliseconds) {
    // The cast comes first to keep the fraction: 5,400,000 ms become 90 minutes and then 1.5
    // hours.
    return static_cast<float>(milliseconds) / MillisecondsInMinute / MinutesInHour;
}

int FormatMillisecondsToHours(std::int64_t milliseconds) {
    return static_cast<int>(milliseconds / MillisecondsInHour);
}

std::string FormatMillisecondsToHoursMinSec(std::int64_t milliseconds) {
    // Argument 0 is the delimiter, used twice. 3,723,000 ms give 1 hour, 62 % 60 = 2 minutes and
    // 3723 % 60 = 3 seconds.
    return fmt::format("{1:02}{0}{2:02}{0}{3:02}", TimerDelimiter, milliseconds / MillisecondsInHour,
                       milliseconds / MillisecondsInMinute % MinutesInHour,
                       milliseconds / MillisecondsInSecond % SecondsInMinute);
}

std::string FormatMillisecondsToDayTime(std::int64_t seconds, const IWallClock& clock) {
    // The offset is added first, so that the UTC breakdown yields local clock time.
    return fmt::format("{:%Y.%m.%d %H:%M}", fmt::gmtime(static_cast<std::time_t>(seconds + clock.UtcOffsetSeconds())));
}

int GetUnixTimeSeconds(const IWallClock& clock) {
    return static_cast<int>(clock.UtcSeconds());
}

std::int64_t GetTotalMilliseconds(std::chrono::sys_seconds time) {
    return (time - std::chrono::floor<std::chrono::days>(time)).count();
}

int GetCurrentDay(std::int64_t userTime, int atHour) {
    // With atHour 5, 04:00 on 2 January 1970 is 28 - 5 = 23 hours, still day 0; 05:00 starts day
    // 1.
    return static_cast<int>((userTime - atHour * MillisecondsInHour) / MillisecondsInDay);
}

} // namespace Ember::TimeUtility

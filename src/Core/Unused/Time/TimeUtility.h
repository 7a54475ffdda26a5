#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Ember {
class IWallClock;
}

// Unit conversions, time texts and day counting. Every division truncates toward zero.
namespace Ember::TimeUtility {

constexpr int HoursInDay = 24;
constexpr int MinutesInHour = 60;
constexpr int SecondsInMinute = 60;
constexpr int MillisecondsInSecond = 1000;
constexpr int MinutesInDay = MinutesInHour * HoursInDay;
constexpr std::int64_t SecondsInHour = std::int64_t{SecondsInMinute} * MinutesInHour;
constexpr std::int64_t SecondsInDay = SecondsInHour * HoursInDay;
constexpr std::int64_t MillisecondsInMinute = std::int64_t{MillisecondsInSecond} * SecondsInMinute;
constexpr std::int64_t MillisecondsInHour = MillisecondsInMinute * MinutesInHour;
constexpr std::int64_t MillisecondsInDay = MillisecondsInHour * HoursInDay;
constexpr std::string_view TimerDelimiter = ":";

std::int64_t ConvertMinutesToMilliseconds(std::int64_t minutes);
std::int64_t ConvertMinutesToSeconds(int minutes);
std::int64_t ConvertMillisecondsToMinutes(std::int64_t milliseconds);
float ConvertMillisecondsToHours(std::int64_t milliseconds);

/// Whole hours.
int FormatMillisecondsToHours(std::int64_t milliseconds);
/// "01:02:03"; the hours may have more digits.
std::string FormatMillisecondsToHoursMinSec(std::int64_t milliseconds);
/// "2024.03.09 17:05" in the device's time zone. Takes seconds since the Unix epoch, despite its name.
std::string FormatMillisecondsToDayTime(std::int64_t seconds, const IWallClock& clock);

int GetUnixTimeSeconds(const IWallClock& clock);
/// The time of day in whole seconds, despite its name.
std::int64_t GetTotalMilliseconds(std::chrono::sys_seconds time);
/// The number of the day that holds `userTime` (Unix milliseconds), when days begin at `atHour` o'clock UTC.
int GetCurrentDay(std::int64_t userTime, int atHour);

} // namespace Ember::TimeUtility

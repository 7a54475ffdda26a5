#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <ctime>

/// The stamp that starts every line of the log, the game's and its keeper's alike: "2026-12-30 07:13:36.123 ", the
/// local time to the millisecond and a space. It is made with nothing but the clock and arithmetic, so that a signal
/// handler makes it too.
namespace Ember::LogStamp {

inline constexpr std::size_t Size = 24;

namespace Detail {
inline std::atomic<long> ZoneOffset = 0; // s east of UTC
inline std::atomic<std::time_t> NextLook = 0;

inline char* PutDigits(char* out, unsigned value, int count) noexcept {
    for (int place = count - 1; place >= 0; --place, value /= 10)
        out[place] = static_cast<char>('0' + value % 10);
    return out + count;
}
} // namespace Detail

/// Looks the local time's offset up, which a signal handler cannot: once a minute at most, so cheap for every line.
inline void FollowLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::time_t due = Detail::NextLook.load(std::memory_order_relaxed);
    if (now < due || !Detail::NextLook.compare_exchange_strong(due, now + 60, std::memory_order_relaxed))
        return;
    std::tm local{};
    if (localtime_r(&now, &local))
        Detail::ZoneOffset.store(local.tm_gmtoff, std::memory_order_relaxed);
}

/// Writes the `Size` bytes of this moment's stamp, in the offset from UTC that `FollowLocalTime` last saw.
inline char* Put(char* out) noexcept {
    using namespace std::chrono;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    const sys_seconds local{seconds{now.tv_sec + Detail::ZoneOffset.load(std::memory_order_relaxed)}};
    const sys_days day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss time{local - day};
    const auto put = [&out](unsigned value, int count, char after) {
        out = Detail::PutDigits(out, value, count);
        *out++ = after;
    };
    put(static_cast<unsigned>(static_cast<int>(date.year())), 4, '-');
    put(static_cast<unsigned>(date.month()), 2, '-');
    put(static_cast<unsigned>(date.day()), 2, ' ');
    put(static_cast<unsigned>(time.hours().count()), 2, ':');
    put(static_cast<unsigned>(time.minutes().count()), 2, ':');
    put(static_cast<unsigned>(time.seconds().count()), 2, '.');
    put(static_cast<unsigned>(now.tv_nsec / 1'000'000), 3, ' ');
    return out;
}

} // namespace Ember::LogStamp

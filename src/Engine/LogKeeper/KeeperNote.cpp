#include "Engine/LogKeeper/KeeperNote.h"

#include <fmt/format.h>

#include <ctime>

namespace Ember::KeeperNote {

std::string Stamped(std::string_view text) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03} Warning: {}\n", local.tm_year + 1900,
                       local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                       now.tv_nsec / 1'000'000, text);
}

std::string MissingLines(std::size_t count) {
    return Stamped(fmt::format("{} {} missing here: the log file could not take {}", count,
                               count == 1 ? "line is" : "lines are", count == 1 ? "it" : "them"));
}

} // namespace Ember::KeeperNote

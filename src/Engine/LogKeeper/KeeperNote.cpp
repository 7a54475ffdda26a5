/*
 * Builds warning lines that end in a newline: MissingLines words the count, and Stamped puts the
 * stamp and prefix in front.
 */
#include "Engine/LogKeeper/KeeperNote.h"

#include "Engine/Base/LogStamp.h"

#include <fmt/format.h>

namespace Ember::KeeperNote {

std::string Stamped(std::string_view text) {
    LogStamp::FollowLocalTime();
    // Blanks make room for the stamp, which Put writes in place.
    std::string line(LogStamp::Size, ' ');
    LogStamp::Put(line.data());
    fmt::format_to(std::back_inserter(line), "Warning: {}\n", text);
    return line;
}

std::string MissingLines(std::size_t count) {
    return Stamped(fmt::format("{} {} missing here: the log file could not take {}", count,
                               count == 1 ? "line is" : "lines are", count == 1 ? "it" : "them"));
}

} // namespace Ember::KeeperNote

#pragma once

#include "Engine/Base/LogKeeperProtocol.h"

#include <fmt/format.h>

#include <cstddef>
#include <string_view>

/// How a line of the log is handed over, with nothing but `write`, so that a signal handler hands its line over the way
/// every other line goes.
namespace Ember::LogLine {

/// Cuts a line that is longer than one write that the pipe takes whole, at the start of a character, and marks it.
void FitToOneWrite(fmt::memory_buffer& line);

/// Writes whole lines of at most `LargestWrite` bytes in one write, which never waits on a pipe: one that is full
/// takes nothing, and the lines are counted in `dropped`.
void Write(int descriptor, LogKeeperProtocol::DroppedCount& dropped, std::string_view lines) noexcept;

} // namespace Ember::LogLine

/// Where the lines of the newest log session go, for any thread and for a signal handler: a descriptor number and a
/// page for the dropped count that stay the same for the life of the process, and that each session puts its own
/// pipe and count on. A write that races a change reaches the one or the other, never a descriptor or memory that
/// something else has taken meanwhile.
namespace Ember::LogRoute {

/// Puts `descriptor` on the route's number, or /dev/null for -1, and the count in the memfd `dropped` (-1: one of the
/// route's own) on its page.
void Take(int descriptor, int dropped);

/// Hands whole lines to the route's descriptor.
void Write(std::string_view lines) noexcept;

} // namespace Ember::LogRoute

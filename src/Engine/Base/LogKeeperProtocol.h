#pragma once

#include <limits.h>

#include <atomic>
#include <cstdint>

namespace Ember::LogKeeperProtocol {

/// What the game and its log's keeper, a program of its own, agree on. The game formats and stamps every line; the
/// keeper alone opens and writes the log file, and learns of the game's end, of any kind, from a pidfd.
///
/// The keeper starts as `ember-logkeeper VERSION PATH LARGEST`: the protocol's version, the log file's path and the
/// most bytes that the file may hold before it is moved aside (the game's own limit; the keeper keeps under the
/// system's file-size limit too). Its standard streams are /dev/null, and it holds these descriptors and no others.
/// With anything else it ends at once with `WrongStart`, having written nothing.
inline constexpr const char* ProgramName = "ember-logkeeper"; // fits in the 15 characters that ps shows
inline constexpr const char* Version = "1";

inline constexpr int LinesDescriptor = 3;   // the read end of the pipe that carries the lines
inline constexpr int GameDescriptor = 4;    // a pidfd of the game
inline constexpr int DroppedDescriptor = 5; // a memfd that holds one `DroppedCount`
inline constexpr int FirstUnused = 6;

/// Every write into the pipe is one or more whole lines, each ended by '\n', and at most `LargestWrite` bytes, which
/// the system makes all or nothing. The keeper copies them as they are.
inline constexpr std::size_t LargestWrite = PIPE_BUF;

/// The lines that the game could not hand over, the pipe being full, in memory that both map: it outlives the game.
/// The game only adds to it; the keeper notes each growth once in the file.
struct DroppedCount {
    std::atomic<std::uint64_t> Lines = 0;
};
static_assert(std::atomic<std::uint64_t>::is_always_lock_free);

/// The keeper's exit status: `Done` once everything that it was handed is written, or noted as missing.
inline constexpr int Done = 0;
inline constexpr int FileUnwritable = 1; // the file could not be opened, or refused every write
inline constexpr int WrongStart = 2;

} // namespace Ember::LogKeeperProtocol

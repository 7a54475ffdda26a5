#pragma once

#include "Engine/Base/LogKeeperProtocol.h"

#include <cstddef>
#include <filesystem>
#include <optional>

namespace Ember {

/// What the keeper was started with, checked.
struct KeeperStart {
    std::filesystem::path File;
    std::size_t Largest = 0;
    const LogKeeperProtocol::DroppedCount* Dropped = nullptr; // the game's count, mapped
};

/// The arguments and descriptors that the game starts the keeper with, or nothing when they are not what they must be.
std::optional<KeeperStart> ReadKeeperStart(int argc, const char* const* argv);

/// Copies the game's lines from the pipe into the file until the whole game has gone, or has closed the pipe, then
/// writes what is left and ends the process with its exit status.
///
/// One thread reads the pipe, hears the game's end and the keeper's own signals, and never touches the disk, so that a
/// disk that stops answering holds up only the other, which writes. What waits between them is bounded: the lines that
/// find it full are dropped, and told of in the file. SIGTERM, SIGINT or SIGHUP end the keeper once the game has gone
/// or a second has passed, whichever comes first, even with a write that the system holds up.
[[noreturn]] void KeepLog(const KeeperStart& start);

} // namespace Ember

#pragma once

#include "Engine/Base/LogKeeperProtocol.h"

#include <chrono>
#include <cstddef>
#include <filesystem>

namespace Ember {

/// A pipe to a keeper of the log's own, a program that alone opens and writes the log file. A line is the kernel's as
/// soon as its write into the pipe has returned: no end of this process, SIGKILL included, takes it back. The keeper
/// learns of the end from a pidfd of this process, or from the pipe's close, writes what is left and ends; this process
/// never touches the file's disk, so a disk that stops answering holds up only the keeper.
class LogPipe {
public:
    /// Starts `keeper` on `file`, which may hold `largest` bytes before it is moved aside. Throws, saying why, when the
    /// keeper cannot start.
    LogPipe(const std::filesystem::path& keeper, const std::filesystem::path& file, std::size_t largest);
    ~LogPipe();
    LogPipe(const LogPipe&) = delete;
    LogPipe& operator=(const LogPipe&) = delete;

    /// Takes whole lines, never waits; closed by `Close`.
    int WriteEnd() const { return _write; }
    /// The memfd that holds the lines that a full pipe did not take.
    int DroppedFile() const { return _droppedFile; }
    LogKeeperProtocol::DroppedCount& Dropped() const { return *_dropped; }
    /// A pidfd of the keeper, readable once it has ended.
    int Keeper() const { return _keeper; }
    /// Bytes that the pipe holds, as the system granted them.
    std::size_t Size() const { return _size; }

    /// Closes the write end, which tells the keeper that the lines are through, and waits for the keeper's end for
    /// `patience` at most: a disk that stops answering is waited for no longer. A keeper that ended is reaped, and one
    /// that ended with lines unwritten is told of on stderr.
    void Close(std::chrono::milliseconds patience);

private:
    void Start(const std::filesystem::path& keeper, const std::filesystem::path& file, std::size_t largest);
    void Release();

    std::filesystem::path _file;
    int _read = -1; // kept, so that no write into the pipe can meet a reader gone
    int _write = -1;
    int _droppedFile = -1;
    LogKeeperProtocol::DroppedCount* _dropped = nullptr;
    int _keeper = -1;
    std::size_t _size = 0;
};

} // namespace Ember

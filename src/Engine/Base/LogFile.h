#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace Ember {

/// A log file that the thread which logs never waits for: lines gather in memory, and a thread of the file's own
/// writes them at most `Delay` after they came. An urgent line is written before `Add` returns. Whatever is left is
/// written when the file is destroyed, or by `WriteFromSignal` when the process dies. Past `largest` bytes the file
/// moves to NAME.1.EXT, over the one before, and starts again.
class LogFile {
public:
    static constexpr std::chrono::milliseconds Delay{500};

    /// Appends to the file. Throws when it cannot be opened.
    LogFile(std::filesystem::path path, std::size_t largest);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// A whole line, with its end.
    void Add(std::string_view line, bool isUrgent);

    /// Writes the lines still in memory with nothing but system calls, as a signal handler may. A thread that is busy
    /// with them is given a moment; if it never finishes (it may be the one that died), the lines stay unwritten.
    void WriteFromSignal() noexcept;

private:
    void WriteWaiting();
    void Rotate();
    void Hold();
    void Release() { _waitingHeld.clear(std::memory_order_release); }

    std::filesystem::path _path;
    std::size_t _largest;
    int _descriptor = -1;
    std::size_t _size = 0;

    // A spin lock and not a mutex, so that a signal handler may try it.
    std::atomic_flag _waitingHeld;
    std::string _waiting;

    std::mutex _writeMutex;
    std::string _batch; // taken from `_waiting` and written, under `_writeMutex`
    std::atomic<bool> _isWriting = false;

    std::jthread _writer; // last: it runs on everything above
};

} // namespace Ember

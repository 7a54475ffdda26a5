#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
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
///
/// A line in the file is whole, or cut short by a write that failed and followed by a line of its own. What waits
/// is at most `LargestBacklog` bytes: a line beyond that, or one that the file refused, is dropped, and once the file
/// takes lines again, one of them says how many are missing.
class LogFile {
public:
    static constexpr std::chrono::milliseconds Delay{500};
    static constexpr std::size_t LargestBacklog = std::size_t{1} << 20;
    /// How a line is stamped with its local time, to the millisecond, before it is added; the line's end included.
    static constexpr const char* StampPattern = "%Y-%m-%d %T.%e %v";

    /// Appends to the file. Throws when it cannot be opened.
    LogFile(std::filesystem::path path, std::size_t largest);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// A whole line, with its end.
    void Add(std::string_view line, bool isUrgent);

    /// Writes the lines still in memory, then `lastLine` (whole, with its end), with nothing but system calls, as a
    /// signal handler may. A thread that is busy with them is given a moment; if it never finishes (it may be the one
    /// that died), the lines stay unwritten.
    void WriteFromSignal(std::string_view lastLine) noexcept;

private:
    void WriteWaiting();
    /// Writes whole lines, and moves the file aside before it would pass its limit. Returns how many did not reach
    /// the file whole.
    std::size_t WriteLines(std::string_view text);
    /// The bytes of `text` that reached the file.
    std::size_t Write(std::string_view text);
    void TellMissing();
    void Rotate();
    bool Reopen();
    void Hold();
    void Release() { _waitingHeld.clear(std::memory_order_release); }

    std::filesystem::path _path;
    std::size_t _largest;
    int _descriptor = -1;
    std::size_t _size = 0;

    // A spin lock and not a mutex, so that a signal handler may try it.
    std::atomic_flag _waitingHeld;
    std::string _waiting;
    std::size_t _dropped = 0; // lines that found the backlog full, under `_waitingHeld`

    std::mutex _writeMutex;
    std::string _batch;       // taken from `_waiting` and written, under `_writeMutex`
    std::size_t _missing = 0; // lines dropped or refused and not yet told of, under `_writeMutex`
    bool _hasToldOfReopening = false;
    std::atomic<bool> _isWriting = false;
    std::atomic<bool> _endsMidLine = false; // after a write that was cut short

    // Half a backlog wakes the writer before its time, so that a burst of lines is not dropped while the disk keeps up.
    std::mutex _wakeMutex;
    std::condition_variable_any _wake;
    std::atomic<bool> _mustHurry = false;

    std::jthread _writer; // last: it runs on everything above
};

} // namespace Ember

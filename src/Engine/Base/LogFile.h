#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <thread>

namespace Ember {

/// A log file that the thread which logs never waits for long: lines gather in memory, and a thread of the file's own
/// writes them at most `Delay` after they came. An urgent line wakes it at once, and its receipt waits until it is
/// written, unless the disk holds it up. Whatever is left is written when the file is destroyed, or by
/// `WriteFromSignal` when the process dies. Past `largest` bytes the file moves to NAME.1.EXT, over the one before, and
/// starts again; a file that cannot be moved aside keeps its lines and goes on to twice its limit, says once that it
/// drops the lines after that, and is moved aside as soon as it can be. Both limits stay under the one that the system
/// sets this process (`ulimit -f`) as the file opens, with room for the lines that say what is missing.
///
/// A line in the file is whole: one that a write cut short is taken back, or in a pipe, followed by a line of its own.
/// What waits is at most `LargestBacklog` bytes: a line beyond that, or one that the file refused, is dropped, and once
/// the file takes lines again, one of them says how many are missing.
///
/// A disk that stops answering (a network folder, a pipe that nobody reads) never holds up the end of the process for
/// longer than `GiveUpAfter`: the lines that it does not take by then are given up.
class LogFile {
    struct Writing;

public:
    static constexpr std::chrono::milliseconds Delay{500};
    static constexpr std::size_t LargestBacklog = std::size_t{1} << 20;
    /// How long an urgent line is waited for. A disk that has not taken it by then is taken for hung: the line waits
    /// in memory with the rest, and the urgent lines after it are not waited for until the disk takes a round of lines
    /// within this time again. A sound disk takes a line in well under a millisecond.
    static constexpr std::chrono::milliseconds UrgentPatience{200};
    /// How long the destructor, and `WriteFromSignal`, wait for a disk that takes nothing.
    static constexpr std::chrono::milliseconds GiveUpAfter{1000};
    /// How a line is stamped with its local time, to the millisecond, before it is added; the line's end included.
    static constexpr const char* StampPattern = "%Y-%m-%d %T.%e %v";

    /// Appends to the file. Throws when it cannot be opened.
    LogFile(std::filesystem::path path, std::size_t largest);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// Where a line stands, to wait until the file has it.
    class Receipt {
    public:
        /// Waits until the writer has handled an urgent line, for `UrgentPatience` at most, and not at all while the
        /// disk is taken for hung. Returns at once for any other line.
        void Await() const;

    private:
        friend class LogFile;
        std::shared_ptr<Writing> _writing;
        std::uint64_t _line = 0;
    };

    /// A whole line, with its end. An urgent one wakes the writer; whoever holds a lock that other threads need to log
    /// waits for it with the receipt once that lock is let go.
    Receipt Add(std::string_view line, bool isUrgent);

    /// Writes the lines still in memory, then `lastLine` (whole, with its end), with nothing but system calls, as a
    /// signal handler may, within `GiveUpAfter`. A thread that is busy with them is given a moment; if it never
    /// finishes (it may be the one that died), the lines start on a line of their own, and if the system holds its
    /// write up, they stay unwritten.
    void WriteFromSignal(std::string_view lastLine) noexcept;

private:
    // What the writer works on. It outlives this object when the system holds a write up past the bound: the writer
    // is then left to its write, and frees it when the write returns, if ever.
    std::shared_ptr<Writing> _writing;
    std::jthread _writer;
};

} // namespace Ember

#include "Engine/Base/LogFile.h"

#include "Engine/Base/ScopeExit.h"
#include "Engine/Base/SignalSafeClock.h"
#include "Engine/Base/SignalStack.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spdlog/pattern_formatter.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <string>
#include <system_error>

namespace Ember {
namespace {

using namespace std::chrono_literals;

using SignalSafeClock::Instant;
using SignalSafeClock::Nanoseconds;
using SignalSafeClock::Never;
using SignalSafeClock::Now;
using SignalSafeClock::Patiently;

/// A writer that is busy with the batch before the lines of a signal is given this long to finish it...
constexpr Instant WriterPatience = Nanoseconds(100ms);
/// ...or, while the system holds one of its writes up, this long from the start of that write: then the disk is hung.
constexpr Instant HungWrite = Nanoseconds(500ms);

/// Never waits for a pipe or a socket that takes no more: the writing waits for room itself, and gives up in time.
int Open(const std::filesystem::path& path, int flags) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | flags, 0644);
}

/// Waits until a descriptor that takes no more takes bytes again, or until `giveUpAt`. Waits in short slices, so that
/// a deadline that another thread brings forward is kept.
bool AwaitRoom(int descriptor, const std::atomic<Instant>& giveUpAt) noexcept {
    constexpr Instant Slice = Nanoseconds(50ms);
    for (;;) {
        const Instant left = giveUpAt.load(std::memory_order_relaxed) - Now();
        if (left <= 0)
            return false;
        pollfd waiting{.fd = descriptor, .events = POLLOUT, .revents = 0};
        const Instant slice = std::min(left, Slice);
        const int ready = poll(&waiting, 1, static_cast<int>((slice + 999'999) / 1'000'000));
        // Room, or a fault that the next write tells.
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

/// Only system calls, for the signal handler. Returns how much was written: what a full disk refuses is dropped, and
/// so is what a pipe or a socket has not taken by `giveUpAt`. A regular file never waits for room; a write that the
/// system holds up (a network folder that stops answering) is seen in `inWriteSince`, from when it began.
std::size_t WriteAll(int descriptor, std::string_view text, const std::atomic<Instant>& giveUpAt,
                     std::atomic<Instant>* inWriteSince = nullptr) noexcept {
    std::size_t done = 0;
    while (done < text.size()) {
        if (inWriteSince)
            inWriteSince->store(Now(), std::memory_order_relaxed);
        const ssize_t written = write(descriptor, text.data() + done, text.size() - done);
        if (inWriteSince)
            inWriteSince->store(0, std::memory_order_relaxed);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        const bool isFull = written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        if (!isFull || !AwaitRoom(descriptor, giveUpAt))
            break;
    }
    return done;
}

/// Room for the lines that say what is missing or dropped, beyond the lines' own limit.
constexpr std::size_t NoteRoom = 512;

/// What the system lets this process write to a file (`ulimit -f`), as the file opens.
std::size_t LargestFileOfThisProcess() {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return SIZE_MAX;
    return static_cast<std::size_t>(limit.rlim_cur);
}

/// How the writer stands with its batch, once a signal has given it its time.
enum class Writer { Through, Busy, HeldUp };

std::size_t CountLines(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count(text, '\n'));
}

/// Stamped as the log's own lines are.
std::string StampedWarning(const std::string& text) {
    spdlog::memory_buf_t stamped;
    spdlog::pattern_formatter(LogFile::StampPattern).format({{}, spdlog::level::warn, "Warning: " + text}, stamped);
    return {stamped.data(), stamped.size()};
}

std::string MissingLines(std::size_t count) {
    return StampedWarning(fmt::format("{} {} missing here: the log file could not take {}", count,
                                      count == 1 ? "line is" : "lines are", count == 1 ? "it" : "them"));
}

} // namespace

struct LogFile::Writing {
    Writing(std::filesystem::path path, std::size_t largest)
        : Path(std::move(path)), Largest(largest), Descriptor(Open(Path, 0)) {
        if (Descriptor >= 0 && TakeSize())
            return;
        const int error = errno;
        if (Descriptor >= 0)
            close(Descriptor);
        throw std::system_error(error, std::generic_category(), "cannot open " + Path.string());
    }
    ~Writing() { close(Descriptor); }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;

    void Run(const std::stop_token& stop);
    /// Writes what waits, and wakes those who wait for it.
    void WriteRound();
    /// Returns how many lines had been added by the time that it took them.
    std::uint64_t WriteWaiting();
    /// Writes whole lines, and moves the file aside before it would pass its limit, or `beyond` bytes past it. Returns
    /// how many did not reach the file whole.
    std::size_t WriteLines(std::string_view text, std::size_t beyond = 0);
    /// The most that lines may fill the file with; the lines that tell what is missing may go `NoteRoom` beyond.
    std::size_t LineLimit() const;
    /// The bytes of `text` that reached the file in whole lines.
    std::size_t Write(std::string_view text);
    /// Cuts the last `count` bytes off a regular file.
    bool TakeBack(std::size_t count) const;
    void TellMissing();
    void TellDropping();
    void Rotate();
    void KeepUnmoved(const std::filesystem::path& older, const std::error_code& error);
    /// Puts the file at `Path` on `Descriptor`, whose number never changes, with `flags` for its opening.
    bool Reopen(int flags);
    bool TakeSize();
    /// Only system calls, for the signal handler that began at `start`.
    Writer AwaitWriter(Instant start) const noexcept;
    /// Only system calls: whether the lines were free, and are now held by `self`.
    bool Take(pid_t self) noexcept;
    void Hold();
    /// Only system calls: false when another thread holds the lines past `until`.
    bool TryHold(pid_t self, Instant until) noexcept;
    void Release() { Holder.store(0, std::memory_order_release); }

    std::filesystem::path Path;
    std::size_t Largest;
    std::size_t SystemLimit = LargestFileOfThisProcess();
    const int Descriptor; // read by a signal handler, which thus never writes to a number that was reused
    std::size_t Size = 0;

    // A spin lock and not a mutex, so that a signal handler may try it, and knows whether its own thread holds it.
    std::atomic<pid_t> Holder = 0;
    std::string Waiting;
    std::size_t Dropped = 0; // lines that found the backlog full, under `Holder`
    std::uint64_t Added = 0; // lines ever added, under `Holder`

    // The writer's own.
    std::string Batch;       // taken from `Waiting` and written
    std::size_t Missing = 0; // lines dropped or refused and not yet told of
    bool IsOpen = true;      // false while the file cannot be made again after it moved aside
    bool HasToldOfReopening = false;
    bool IsUnmoved = false;  // the file could not be moved aside, and goes on to twice its limit
    bool IsDropping = false; // it is full as well, and has said so

    // The writer's, and read by a signal handler.
    std::atomic<bool> IsWriting = false;
    std::atomic<Instant> InWriteSince = 0; // while the writer is in the system's write

    // The signal handler's own: it has started its lines on a line of their own.
    bool HasCutIn = false;
    std::atomic<Instant> GiveUpAt = Never; // brought forward when the file is closed

    // Half a backlog, or an urgent line, wakes the writer before its time.
    std::mutex WakeMutex;
    std::condition_variable_any Wake;
    std::atomic<bool> MustHurry = false;
    // Under `WakeMutex`:
    std::condition_variable Written;
    std::uint64_t Handled = 0; // lines written, or given up, by the writer's last round
    bool IsHungUp = false;     // an urgent line waited in vain, and none waits until the disk takes lines again
    bool IsFinished = false;
    std::size_t Lost = 0; // lines that the file could not take by the end
};

void LogFile::Writing::Run(const std::stop_token& stop) {
    std::unique_lock lock(WakeMutex);
    while (!stop.stop_requested()) {
        Wake.wait_for(lock, stop, Delay, [this] { return MustHurry.load(std::memory_order_relaxed); });
        lock.unlock();
        WriteRound();
        lock.lock();
    }
    lock.unlock();
    WriteRound();
    lock.lock();
    IsFinished = true;
    Lost = Missing;
    lock.unlock();
    Written.notify_all();
}

void LogFile::Writing::WriteRound() {
    const Instant start = Now();
    const std::uint64_t handled = WriteWaiting();
    const bool isQuick = Now() - start < Nanoseconds(UrgentPatience);
    {
        const std::scoped_lock lock(WakeMutex);
        // A round of lines written within an urgent line's patience: the disk takes lines again.
        if (handled != Handled && isQuick)
            IsHungUp = false;
        Handled = handled;
    }
    Written.notify_all();
}

std::uint64_t LogFile::Writing::WriteWaiting() {
    std::size_t dropped = 0;
    std::uint64_t taken = 0;
    {
        Hold();
        const ScopeExit release([this] { Release(); });
        Batch.swap(Waiting);
        dropped = std::exchange(Dropped, 0);
        taken = Added;
        MustHurry.store(false, std::memory_order_relaxed);
        if (Batch.empty() && dropped == 0)
            return taken;
        IsWriting.store(true, std::memory_order_relaxed);
    }
    // What an earlier write lost comes before these lines, and what the full backlog dropped came after them.
    TellMissing();
    Missing += WriteLines(Batch) + dropped;
    TellMissing();
    Batch.clear();
    IsWriting.store(false, std::memory_order_release);
    return taken;
}

std::size_t LogFile::Writing::LineLimit() const {
    const std::size_t own = IsUnmoved ? Largest + std::min(Largest, SIZE_MAX - Largest) : Largest;
    return std::min(own, SystemLimit > NoteRoom ? SystemLimit - NoteRoom : 0);
}

std::size_t LogFile::Writing::WriteLines(std::string_view text, std::size_t beyond) {
    // A file that could not be moved aside is tried again once a call, and holds twice its limit meanwhile.
    bool hasTriedMoving = false;
    while (!text.empty()) {
        std::size_t length = text.size();
        if (IsUnmoved && !hasTriedMoving && Size + length > Largest) {
            hasTriedMoving = true;
            Rotate();
        }
        const std::size_t limit = LineLimit() + beyond;
        if (Size + length > limit) {
            // The whole lines that still fit; an empty file takes one line, however long.
            const std::size_t room = limit > Size ? limit - Size : 0;
            const std::size_t lastEnd = room == 0 ? std::string_view::npos : text.rfind('\n', room - 1);
            if (lastEnd != std::string_view::npos) {
                length = lastEnd + 1;
            } else if (Size > 0 && !IsUnmoved) {
                hasTriedMoving = true;
                Rotate();
                continue;
            } else if (Size > 0) {
                TellDropping();
                return CountLines(text);
            } else {
                length = std::min(text.find('\n'), text.size() - 1) + 1;
            }
        }
        const std::size_t written = Write(text.substr(0, length));
        if (written < length)
            return CountLines(text.substr(written));
        text.remove_prefix(length);
    }
    return 0;
}

std::size_t LogFile::Writing::Write(std::string_view text) {
    if (!IsOpen && !Reopen(0))
        return 0;
    const std::size_t written = WriteAll(Descriptor, text, GiveUpAt, &InWriteSince);
    std::size_t whole = written;
    std::size_t kept = written;
    if (written < text.size()) {
        // A line cut short is taken back; where it cannot be, as in a pipe, the next line starts on a line of its own.
        const std::size_t lastEnd = written == 0 ? std::string_view::npos : text.rfind('\n', written - 1);
        whole = lastEnd == std::string_view::npos ? 0 : lastEnd + 1;
        if (whole < written && TakeBack(written - whole))
            kept = whole;
        else if (whole < written && WriteAll(Descriptor, "\n", GiveUpAt, &InWriteSince) == 1)
            ++kept;
    }
    Size += kept;
    return whole;
}

bool LogFile::Writing::TakeBack(std::size_t count) const {
    struct stat status{};
    return fstat(Descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
           static_cast<std::size_t>(status.st_size) >= count && ftruncate(Descriptor, status.st_size - count) == 0;
}

void LogFile::Writing::TellMissing() {
    if (Missing == 0 || IsDropping)
        return;
    // Taken out first, as the line may move the file aside, which tells them at the start of the next.
    const std::size_t missing = std::exchange(Missing, 0);
    if (WriteLines(MissingLines(missing), NoteRoom) > 0)
        Missing += missing;
}

void LogFile::Writing::TellDropping() {
    if (std::exchange(IsDropping, true))
        return;
    const std::string line = StampedWarning(fmt::format(
        "The log file {} is full and cannot be moved aside: the lines after this one are dropped until it can be.",
        Path.string()));
    if (Size + line.size() <= LineLimit() + NoteRoom)
        Write(line);
}

void LogFile::Writing::Rotate() {
    std::filesystem::path older = Path;
    older.replace_extension(".1" + Path.extension().string());
    std::error_code error;
    std::filesystem::rename(Path, older, error);
    // A file that is gone, with its folder say, has nothing to move aside, and a new one is made.
    if (error && error != std::errc::no_such_file_or_directory) {
        KeepUnmoved(older, error);
        return;
    }
    IsUnmoved = false;
    IsDropping = false;
    Size = 0;
    const int openError = Reopen(O_TRUNC) ? 0 : errno;
    if (!IsOpen && !std::exchange(HasToldOfReopening, true))
        fmt::print(stderr,
                   "The log file {} cannot be opened again after it was moved aside: {}. Its lines are lost "
                   "until it can be.\n",
                   Path.string(), std::generic_category().message(openError));
    TellMissing();
}

void LogFile::Writing::KeepUnmoved(const std::filesystem::path& older, const std::error_code& error) {
    if (std::exchange(IsUnmoved, true))
        return;
    // Twice the limit is what the file and the one moved aside would hold together.
    const std::string text = fmt::format("The log file {} cannot be moved aside to {}: {}. It keeps its lines, goes "
                                         "on to twice its {} bytes, and is moved aside as soon as it can be.",
                                         Path.string(), older.string(), error.message(), Largest);
    fmt::print(stderr, "{}\n", text);
    const std::string line = StampedWarning(text);
    if (Write(line) < line.size())
        ++Missing;
}

bool LogFile::Writing::Reopen(int flags) {
    // Until the file is made again, the number keeps the file that moved aside, which only a signal handler writes to.
    const int opened = Open(Path, flags);
    IsOpen = opened >= 0 && dup3(opened, Descriptor, O_CLOEXEC) >= 0;
    const int error = errno;
    if (opened >= 0)
        close(opened);
    errno = error;
    return IsOpen && TakeSize();
}

bool LogFile::Writing::TakeSize() {
    struct stat status{};
    if (fstat(Descriptor, &status) != 0)
        return false;
    Size = static_cast<std::size_t>(status.st_size);
    return true;
}

Writer LogFile::Writing::AwaitWriter(Instant start) const noexcept {
    Writer writer = Writer::Busy;
    Patiently(start + HungWrite, [&] {
        const Instant since = InWriteSince.load(std::memory_order_relaxed);
        const Instant now = Now();
        if (!IsWriting.load(std::memory_order_acquire))
            writer = Writer::Through;
        else if (since != 0 && now - since >= HungWrite)
            writer = Writer::HeldUp;
        else
            return since == 0 && now - start >= WriterPatience; // waiting for room, or between two writes
        return true;
    });
    return writer;
}

bool LogFile::Writing::Take(pid_t self) noexcept {
    pid_t none = 0;
    return Holder.compare_exchange_strong(none, self, std::memory_order_acquire);
}

void LogFile::Writing::Hold() {
    for (const pid_t self = gettid(); !Take(self);)
        std::this_thread::yield();
}

bool LogFile::Writing::TryHold(pid_t self, Instant until) noexcept {
    return Patiently(until, [&] { return Take(self); });
}

LogFile::LogFile(std::filesystem::path path, std::size_t largest)
    : _writing(std::make_shared<Writing>(std::move(path), largest)) {
    _writer = std::jthread([writing = _writing](const std::stop_token& stop) {
        const SignalStack stack; // so that the log survives an overflow of this thread's stack
        writing->Run(stop);
    });
}

LogFile::~LogFile() {
    Writing& writing = *_writing;
    const Instant giveUpAt = Now() + Nanoseconds(GiveUpAfter);
    writing.GiveUpAt.store(giveUpAt, std::memory_order_relaxed);
    _writer.request_stop();
    // A write that the system holds up cannot be cut short: past the bound, the writer is left to it.
    std::unique_lock lock(writing.WakeMutex);
    const bool isFinished = writing.Written.wait_for(lock, std::chrono::nanoseconds(giveUpAt - Now()) + 100ms,
                                                     [&writing] { return writing.IsFinished; });
    const std::size_t lost = writing.Lost;
    lock.unlock();
    if (!isFinished) {
        _writer.detach();
        fmt::print(stderr, "The log file {} does not answer, and is not waited for: its last lines may be lost.\n",
                   writing.Path.string());
        return;
    }
    _writer.join();
    if (lost > 0)
        fmt::print(stderr, "The log file {} could not take its last {} {}: {} lost.\n", writing.Path.string(), lost,
                   lost == 1 ? "line" : "lines", lost == 1 ? "it is" : "they are");
}

void LogFile::Receipt::Await() const {
    if (!_writing)
        return;
    Writing& writing = *_writing;
    std::unique_lock lock(writing.WakeMutex);
    if (!writing.IsHungUp && !writing.Written.wait_for(lock, UrgentPatience, [&] { return writing.Handled >= _line; }))
        writing.IsHungUp = true;
}

LogFile::Receipt LogFile::Add(std::string_view line, bool isUrgent) {
    Writing& writing = *_writing;
    bool mustWake = false;
    std::uint64_t added = 0;
    {
        writing.Hold();
        const ScopeExit release([&writing] { writing.Release(); });
        if (writing.Waiting.size() + line.size() > LargestBacklog) {
            ++writing.Dropped;
        } else {
            writing.Waiting.append(line);
            added = ++writing.Added;
            const bool isDue = isUrgent || writing.Waiting.size() >= LargestBacklog / 2;
            mustWake = isDue && !writing.MustHurry.exchange(true, std::memory_order_relaxed);
        }
    }
    if (mustWake) {
        // Taken once, so that the writer cannot miss the call between looking and going to sleep.
        {
            const std::scoped_lock lock(writing.WakeMutex);
        }
        writing.Wake.notify_one();
    }
    Receipt receipt;
    if (isUrgent && added > 0) {
        receipt._writing = _writing;
        receipt._line = added;
    }
    return receipt;
}

void LogFile::WriteFromSignal(std::string_view lastLine) noexcept {
    Writing& writing = *_writing;
    const Instant start = Now();
    const std::atomic<Instant> giveUpAt = start + Nanoseconds(GiveUpAfter);
    // A thread that was stopped while it held the lines in memory may have left them half added, and one that holds
    // them for longer may never let go: then only `lastLine` is written.
    const pid_t self = gettid();
    const bool hasLines =
        writing.Holder.load(std::memory_order_relaxed) != self && writing.TryHold(self, start + WriterPatience);
    // The lines in memory came after those being written: they wait their turn, unless the writer is stuck, and then
    // they start on a line of their own. A writer that the system holds up in a write has found the disk hung, which
    // would hold this write up as well, and for good: then the lines are given up.
    const Writer writer = writing.AwaitWriter(start);
    if (writer != Writer::HeldUp) {
        if (writer == Writer::Busy && !std::exchange(writing.HasCutIn, true))
            WriteAll(writing.Descriptor, "\n", giveUpAt);
        if (hasLines)
            WriteAll(writing.Descriptor, writing.Waiting, giveUpAt);
        WriteAll(writing.Descriptor, lastLine, giveUpAt);
    }
    if (hasLines) {
        writing.Waiting.clear(); // keeps its memory
        writing.Release();
    }
}

} // namespace Ember

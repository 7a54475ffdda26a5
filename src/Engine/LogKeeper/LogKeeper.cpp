#include "Engine/LogKeeper/LogKeeper.h"

#include "Engine/LogKeeper/LogKeeperFile.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <unistd.h>
extern "C" {
#include <sys/pidfd.h>
}

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace Ember {
namespace {

using namespace LogKeeperProtocol;

/// Plain reads of at most this: the pipe's lock is held for the time of one copy, and no write waits for longer.
constexpr std::size_t LargestRead = std::size_t{64} << 10;
/// The most that waits for the disk, four pipes' worth of the size that the game asks for.
constexpr std::size_t LargestBacklog = std::size_t{4} << 20;
/// How long a keeper that was asked to end goes on, for the game's last lines.
constexpr std::chrono::seconds EndingGrace{1};

/// The lines that the reading thread hands to the writing one, in their order, with the count of those that never
/// reached the keeper, or that it could not hold, after the lines that came before them.
class Backlog {
public:
    struct Batch {
        std::string Lines;
        std::size_t MissingAfter = 0;
    };

    /// Whole lines. Those that no longer fit are dropped, and counted.
    void Add(std::string_view lines) {
        {
            const std::scoped_lock lock(_mutex);
            const std::size_t room = LargestBacklog - std::min(_size, LargestBacklog);
            std::size_t kept = lines.size();
            if (kept > room) {
                const std::size_t lastEnd = room == 0 ? std::string_view::npos : lines.rfind('\n', room - 1);
                kept = lastEnd == std::string_view::npos ? 0 : lastEnd + 1;
            }
            if (kept > 0) {
                if (_batches.empty() || _batches.back().MissingAfter > 0)
                    _batches.emplace_back();
                _batches.back().Lines.append(lines.substr(0, kept));
                _size += kept;
            }
            if (kept < lines.size())
                CountMissing(static_cast<std::size_t>(std::ranges::count(lines.substr(kept), '\n')));
        }
        _changed.notify_one();
    }

    void AddMissing(std::size_t count) {
        {
            const std::scoped_lock lock(_mutex);
            CountMissing(count);
        }
        _changed.notify_one();
    }

    /// Nothing more comes.
    void Finish() {
        {
            const std::scoped_lock lock(_mutex);
            _isFinished = true;
        }
        _changed.notify_one();
    }

    /// Waits for lines and takes them all: false once nothing more comes. The lines taken count as being written until
    /// the next call.
    bool Take(std::deque<Batch>& batches) {
        std::unique_lock lock(_mutex);
        _isWriting = false;
        _changed.wait(lock, [this] { return !_batches.empty() || _isFinished; });
        batches.swap(_batches);
        _size = 0;
        _isWriting = !batches.empty();
        return _isWriting;
    }

    bool IsFinished() const {
        const std::scoped_lock lock(_mutex);
        return _isFinished;
    }

    /// Nothing waits, and nothing is being written.
    bool IsIdle() const {
        const std::scoped_lock lock(_mutex);
        return _batches.empty() && !_isWriting;
    }

private:
    void CountMissing(std::size_t count) {
        if (_batches.empty())
            _batches.emplace_back();
        _batches.back().MissingAfter += count;
    }

    mutable std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Batch> _batches;
    std::size_t _size = 0; // of the lines in `_batches`
    bool _isFinished = false;
    bool _isWriting = false;
};

/// The writing thread's work; returns the keeper's exit status.
int WriteBacklog(LogKeeperFile& file, Backlog& backlog) {
    if (!file.Open())
        return FileUnwritable;
    std::deque<Backlog::Batch> batches;
    while (backlog.Take(batches)) {
        file.Hold();
        for (const Backlog::Batch& batch : batches)
            file.Write(batch.Lines, batch.MissingAfter);
        batches.clear();
        // A keeper whose game has gone keeps the file until it has written everything, so that the lines of a game
        // started since come after all of them.
        if (!backlog.IsFinished())
            file.Release();
    }
    return file.Missing() == 0 ? Done : FileUnwritable;
}

/// Hands the pipe's lines to the backlog, whole: a line that a read splits waits there for its end.
class PipeReader {
public:
    PipeReader(Backlog& backlog, const DroppedCount& dropped) : _backlog(backlog), _dropped(dropped) {}

    /// False once every writer has closed the pipe.
    bool ReadOnce() { return Read(LargestRead); }

    /// What the pipe holds now, and no more: a child that the game forked may still be writing.
    void Drain() {
        int waiting = 0;
        if (ioctl(LinesDescriptor, FIONREAD, &waiting) != 0)
            return;
        for (std::size_t left = static_cast<std::size_t>(waiting); left > 0;) {
            const std::size_t before = _taken;
            if (!Read(std::min(left, LargestRead)) || _taken == before)
                break;
            left -= std::min(left, _taken - before);
        }
    }

    /// The game has gone: a line that it left unended is ended.
    void Finish() {
        if (!_unended.empty())
            _backlog.Add(_unended + '\n');
        _unended.clear();
        CountDropped();
    }

private:
    bool Read(std::size_t most) {
        ssize_t count = 0;
        do {
            count = read(LinesDescriptor, _block.data(), most);
        } while (count < 0 && errno == EINTR);
        if (count == 0 || (count < 0 && errno != EAGAIN))
            return false;
        if (count > 0) {
            _taken += static_cast<std::size_t>(count);
            _unended.append(_block.data(), static_cast<std::size_t>(count));
            const std::size_t end = _unended.rfind('\n') + 1; // 0 when there is none
            _backlog.Add(std::string_view(_unended).substr(0, end));
            _unended.erase(0, end);
        }
        CountDropped();
        return true;
    }

    /// The lines that the game dropped since the last look, told of after the lines read so far.
    void CountDropped() {
        const std::uint64_t dropped = _dropped.Lines.load(std::memory_order_relaxed);
        if (dropped > _toldDropped)
            _backlog.AddMissing(static_cast<std::size_t>(dropped - _toldDropped));
        _toldDropped = std::max(_toldDropped, dropped);
    }

    Backlog& _backlog;
    const DroppedCount& _dropped;
    std::uint64_t _toldDropped = 0;
    std::string _unended;
    std::size_t _taken = 0; // bytes read, ever
    std::array<char, LargestRead> _block{};
};

} // namespace

std::optional<KeeperStart> ReadKeeperStart(int argc, const char* const* argv) {
    if (argc != 4 || std::string_view(argv[1]) != Version)
        return std::nullopt;
    // The keeper works from the root folder.
    std::filesystem::path file = argv[2];
    const std::string_view limit = argv[3];
    std::size_t largest = 0;
    const auto [end, error] = std::from_chars(limit.data(), limit.data() + limit.size(), largest);
    if (!file.is_absolute() || file.filename().empty() || limit.empty() || error != std::errc{} ||
        end != limit.data() + limit.size())
        return std::nullopt;

    struct stat lines{};
    struct stat dropped{};
    const bool areLinesRead = fstat(LinesDescriptor, &lines) == 0 && S_ISFIFO(lines.st_mode) &&
                              (fcntl(LinesDescriptor, F_GETFL) & O_ACCMODE) == O_RDONLY;
    // A pidfd of a game that has gone still names it.
    const bool isGame = pidfd_send_signal(GameDescriptor, 0, nullptr, 0) == 0 || errno == ESRCH;
    const bool isCount = fstat(DroppedDescriptor, &dropped) == 0 && S_ISREG(dropped.st_mode) &&
                         static_cast<std::size_t>(dropped.st_size) >= sizeof(DroppedCount);
    if (!areLinesRead || !isGame || !isCount)
        return std::nullopt;
    void* const count = mmap(nullptr, sizeof(DroppedCount), PROT_READ, MAP_SHARED, DroppedDescriptor, 0);
    if (count == MAP_FAILED)
        return std::nullopt;
    return KeeperStart{std::move(file), largest, static_cast<const DroppedCount*>(count)};
}

void KeepLog(const KeeperStart& start) {
    // A file that takes no more, or a pipe without a reader, answers the write with an error, which is handled.
    signal(SIGPIPE, SIG_IGN);
    signal(SIGXFSZ, SIG_IGN);
    // Held back on both threads from the start, and heard through a descriptor by the reading one.
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&ending, signal);
    sigprocmask(SIG_BLOCK, &ending, nullptr);
    const int signals = signalfd(-1, &ending, SFD_CLOEXEC);
    const int written = eventfd(0, EFD_CLOEXEC);
    if (signals < 0 || written < 0)
        _exit(FileUnwritable);

    Backlog backlog;
    LogKeeperFile file(start.File, start.Largest);
    std::atomic<int> status = Done;
    // Never joined: the process ends with `_exit`, also while the system holds one of its writes up.
    std::thread([&] {
        status.store(WriteBacklog(file, backlog), std::memory_order_release);
        eventfd_write(written, 1);
    }).detach();

    PipeReader reader(backlog, *start.Dropped);
    bool isReading = true;
    std::optional<std::chrono::steady_clock::time_point> endBy;
    for (;;) {
        std::array<pollfd, 4> waits{{{.fd = isReading ? LinesDescriptor : -1, .events = POLLIN, .revents = 0},
                                     {.fd = isReading ? GameDescriptor : -1, .events = POLLIN, .revents = 0},
                                     {.fd = signals, .events = POLLIN, .revents = 0},
                                     {.fd = written, .events = POLLIN, .revents = 0}}};
        int timeout = -1;
        if (endBy) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(*endBy - std::chrono::steady_clock::now());
            timeout = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
        }
        if (poll(waits.data(), waits.size(), timeout) < 0 && errno != EINTR)
            _exit(FileUnwritable);
        if (waits[3].revents != 0)
            _exit(status.load(std::memory_order_acquire));
        if (waits[2].revents != 0) {
            signalfd_siginfo heard{};
            if (read(signals, &heard, sizeof heard) > 0 && !endBy)
                endBy = std::chrono::steady_clock::now() + EndingGrace;
        }
        if (endBy && std::chrono::steady_clock::now() >= *endBy)
            _exit(backlog.IsIdle() && status.load(std::memory_order_acquire) == Done ? Done : FileUnwritable);
        if (!isReading)
            continue;
        // The pidfd answers once the game's last thread has ended: what it wrote is all in the pipe.
        if (waits[1].revents != 0) {
            reader.Drain();
            isReading = false;
        } else if (waits[0].revents != 0) {
            isReading = reader.ReadOnce();
        }
        if (!isReading) {
            reader.Finish();
            backlog.Finish();
        }
    }
}

} // namespace Ember

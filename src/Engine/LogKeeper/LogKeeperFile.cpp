#include "Engine/LogKeeper/LogKeeperFile.h"

#include "Engine/LogKeeper/KeeperNote.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace Ember {
namespace {

/// Never waits to open a pipe that nobody reads, nor takes a terminal for its own. A regular file is read too, for the
/// end of a line left cut; a pipe only written, so that one without a reader still refuses its lines.
int OpenFile(const std::filesystem::path& path) {
    constexpr int Flags = O_CREAT | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    struct stat named{};
    const bool isRegular = stat(path.c_str(), &named) != 0 || S_ISREG(named.st_mode);
    const int opened = isRegular ? open(path.c_str(), O_RDWR | Flags, 0644) : -1;
    return opened >= 0 ? opened : open(path.c_str(), O_WRONLY | Flags, 0644);
}

/// Only another keeper makes this wait. A disk that keeps no locks is written without.
void Lock(int descriptor) {
    while (flock(descriptor, LOCK_EX) != 0 && errno == EINTR) {
    }
}

/// Whether the descriptor holds the file that the path names now, and not one moved aside or removed.
bool NamesPath(int descriptor, const std::filesystem::path& path) {
    struct stat held{};
    struct stat named{};
    return fstat(descriptor, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

bool HoldSameFile(int one, int other) {
    struct stat first{};
    struct stat second{};
    return fstat(one, &first) == 0 && fstat(other, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

/// Returns how much was written: what a full disk refuses is not. A pipe that takes no more is waited for, as long as
/// it takes: the keeper's other thread goes on reading meanwhile.
std::size_t WriteAll(int descriptor, std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = write(descriptor, text.data() + done, text.size() - done);
        if (written > 0) {
            done += static_cast<std::size_t>(written);
        } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            pollfd room{.fd = descriptor, .events = POLLOUT, .revents = 0};
            while (poll(&room, 1, -1) < 0 && errno == EINTR) {
            }
        } else if (written == 0 || errno != EINTR) {
            break;
        }
    }
    return done;
}

/// What the system lets this process write to a file (`ulimit -f`).
std::size_t LargestFileOfThisProcess() {
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return SIZE_MAX;
    return static_cast<std::size_t>(limit.rlim_cur);
}

std::size_t CountLines(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count(text, '\n'));
}

} // namespace

LogKeeperFile::LogKeeperFile(std::filesystem::path path, std::size_t largest)
    : _path(std::move(path)), _largest(largest), _systemLimit(LargestFileOfThisProcess()) {}

LogKeeperFile::~LogKeeperFile() {
    if (_descriptor >= 0)
        close(_descriptor);
}

bool LogKeeperFile::Open() {
    _descriptor = OpenFile(_path);
    _isOpen = _descriptor >= 0;
    return _isOpen;
}

void LogKeeperFile::Hold() {
    if (_isOpen) {
        Lock(_descriptor);
        if (NamesPath(_descriptor, _path) && TakeSize())
            return;
    }
    // Moved aside by another keeper while this one waited for it, or removed.
    Reopen();
}

void LogKeeperFile::Release() const {
    if (_isOpen)
        flock(_descriptor, LOCK_UN);
}

void LogKeeperFile::Write(std::string_view lines, std::size_t missingAfter) {
    // What an earlier write lost comes before these lines, and what never reached this file came after them.
    TellMissing();
    _missing += WriteLines(lines) + missingAfter;
    TellMissing();
}

std::size_t LogKeeperFile::LineLimit() const {
    // A pipe or a device holds nothing: it is never moved aside, and no limit of the system's applies. The notes'
    // room beyond stays countable.
    if (!_isRegular)
        return SIZE_MAX - NoteRoom;
    const std::size_t own = _isUnmoved ? _largest + std::min(_largest, SIZE_MAX - _largest) : _largest;
    return std::min(own, _systemLimit > NoteRoom ? _systemLimit - NoteRoom : 0);
}

std::size_t LogKeeperFile::WriteLines(std::string_view text, std::size_t beyond) {
    // A file that could not be moved aside is tried again once a call, and holds twice its limit meanwhile.
    bool hasTriedMoving = false;
    while (!text.empty()) {
        std::size_t length = text.size();
        if (_isUnmoved && !hasTriedMoving && _size + length > _largest) {
            hasTriedMoving = true;
            Rotate();
        }
        const std::size_t limit = LineLimit() + beyond;
        if (_size + length > limit) {
            // The whole lines that still fit; an empty file takes one line, however long.
            const std::size_t room = limit > _size ? limit - _size : 0;
            const std::size_t lastEnd = room == 0 ? std::string_view::npos : text.rfind('\n', room - 1);
            if (lastEnd != std::string_view::npos) {
                length = lastEnd + 1;
            } else if (_size > 0 && !_isUnmoved) {
                hasTriedMoving = true;
                Rotate();
                continue;
            } else if (_size > 0) {
                TellDropping();
                return CountLines(text);
            } else {
                length = std::min(text.find('\n'), text.size() - 1) + 1;
            }
        }
        const std::size_t written = WriteWhole(text.substr(0, length));
        if (written < length)
            return CountLines(text.substr(written));
        text.remove_prefix(length);
    }
    return 0;
}

std::size_t LogKeeperFile::WriteWhole(std::string_view text) {
    if (!_isOpen || !EndCutLine())
        return 0;
    const std::size_t written = WriteAll(_descriptor, text);
    std::size_t whole = written;
    std::size_t kept = written;
    if (written < text.size()) {
        // A line cut short is taken back; where it cannot be, as in a pipe, the next line starts on a line of its own.
        const std::size_t lastEnd = written == 0 ? std::string_view::npos : text.rfind('\n', written - 1);
        whole = lastEnd == std::string_view::npos ? 0 : lastEnd + 1;
        if (whole < written && TakeBack(written - whole)) {
            kept = whole;
        } else if (whole < written) {
            _isCut = true;
            EndCutLine();
        }
    }
    _size += kept;
    return whole;
}

bool LogKeeperFile::EndCutLine() {
    if (_isCut && WriteAll(_descriptor, "\n") == 1) {
        _isCut = false;
        ++_size;
    }
    return !_isCut;
}

bool LogKeeperFile::TakeBack(std::size_t count) const {
    struct stat status{};
    return fstat(_descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
           static_cast<std::size_t>(status.st_size) >= count && ftruncate(_descriptor, status.st_size - count) == 0;
}

void LogKeeperFile::TellMissing() {
    if (_missing == 0 || _isDropping)
        return;
    // Taken out first, as the line may move the file aside, which tells them at the start of the next.
    const std::size_t missing = std::exchange(_missing, 0);
    if (WriteLines(KeeperNote::MissingLines(missing), NoteRoom) > 0)
        _missing += missing;
}

void LogKeeperFile::TellDropping() {
    if (std::exchange(_isDropping, true))
        return;
    const std::string line = KeeperNote::Stamped(fmt::format(
        "The log file {} is full and cannot be moved aside: the lines after this one are dropped until it can be.",
        _path.string()));
    if (_size + line.size() <= LineLimit() + NoteRoom)
        WriteWhole(line);
}

void LogKeeperFile::Rotate() {
    std::filesystem::path older = _path;
    older.replace_extension(".1" + _path.extension().string());
    std::error_code error;
    std::filesystem::rename(_path, older, error);
    // Two names of one file, which a move leaves as they were.
    if (!error && _isOpen && NamesPath(_descriptor, _path))
        error = std::make_error_code(std::errc::file_exists);
    // A file that is gone, with its folder say, has nothing to move aside, and a new one is made.
    if (error && error != std::errc::no_such_file_or_directory) {
        KeepUnmoved(older, error);
        return;
    }
    _isUnmoved = false;
    _isDropping = false;
    _size = 0;
    Reopen();
    TellMissing();
}

void LogKeeperFile::KeepUnmoved(const std::filesystem::path& older, const std::error_code& error) {
    if (std::exchange(_isUnmoved, true))
        return;
    // Twice the limit is what the file and the one moved aside would hold together, unless the system allows less.
    const bool isTwice =
        _systemLimit == SIZE_MAX || _largest <= (_systemLimit > NoteRoom ? _systemLimit - NoteRoom : 0) / 2;
    const std::string limit = isTwice ? fmt::format("twice its {} bytes", _largest)
                                      : fmt::format("the system's limit of {} bytes", _systemLimit);
    const std::string text = fmt::format("The log file {} cannot be moved aside to {}: {}. It keeps its lines, goes "
                                         "on to {}, and is moved aside as soon as it can be.",
                                         _path.string(), older.string(), error.message(), limit);
    fmt::print(stderr, "{}\n", text);
    const std::string line = KeeperNote::Stamped(text);
    if (WriteWhole(line) < line.size())
        ++_missing;
}

bool LogKeeperFile::Reopen() {
    for (;;) {
        const int opened = OpenFile(_path);
        if (opened < 0) {
            const int error = errno;
            // Its lock goes with it: another keeper may find the file again sooner.
            if (_descriptor >= 0)
                close(std::exchange(_descriptor, -1));
            _isOpen = false;
            if (!std::exchange(_hasToldOfReopening, true))
                fmt::print(stderr, "The log file {} cannot be opened again: {}. Its lines are lost until it can be.\n",
                           _path.string(), std::generic_category().message(error));
            errno = error;
            return false;
        }
        // Still the file that this keeper holds, when only a look at it failed: its lock is this keeper's already, and
        // a second would wait for it.
        if (_descriptor >= 0 && HoldSameFile(opened, _descriptor)) {
            close(opened);
            _isOpen = true;
            return TakeSize();
        }
        // The new file's lock is taken before the old one's goes with its descriptor, so that no other keeper that
        // waits for the old one comes between.
        Lock(opened);
        if (NamesPath(opened, _path)) {
            if (_descriptor >= 0)
                close(_descriptor);
            _descriptor = opened;
            _isOpen = true;
            return TakeSize();
        }
        close(opened);
    }
}

bool LogKeeperFile::TakeSize() {
    struct stat status{};
    if (fstat(_descriptor, &status) != 0)
        return false;
    _size = static_cast<std::size_t>(status.st_size);
    _isRegular = S_ISREG(status.st_mode);
    // A keeper killed in the middle of its write leaves its last line cut. What a pipe holds is never known: it keeps
    // what this keeper knows of it.
    char last = '\n';
    if (_isRegular)
        _isCut = _size > 0 && pread(_descriptor, &last, 1, status.st_size - 1) == 1 && last != '\n';
    return true;
}

} // namespace Ember

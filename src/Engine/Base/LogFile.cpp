#include "Engine/Base/LogFile.h"

#include "Engine/Base/ScopeExit.h"
#include "Engine/Base/SignalStack.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spdlog/pattern_formatter.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <system_error>

namespace Ember {
namespace {

int Open(const std::filesystem::path& path, int flags) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | flags, 0644);
}

/// Only system calls, for the signal handler. Returns how much was written: what a full disk refuses is dropped.
std::size_t WriteAll(int descriptor, std::string_view text) noexcept {
    std::size_t done = 0;
    while (done < text.size() && descriptor >= 0) {
        const ssize_t written = write(descriptor, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        done += static_cast<std::size_t>(written);
    }
    return done;
}

/// Tries for up to a tenth of a second.
template <class Try>
bool Patiently(Try&& attempt) noexcept {
    constexpr timespec Pause{.tv_sec = 0, .tv_nsec = 1'000'000};
    for (int round = 0; round < 100; ++round) {
        if (attempt())
            return true;
        nanosleep(&Pause, nullptr);
    }
    return false;
}

std::size_t CountLines(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count(text, '\n'));
}

/// Stamped as the log's own lines are.
std::string MissingLines(std::size_t count) {
    const std::string text = fmt::format("Warning: {} {} missing here: the log file could not take {}", count,
                                         count == 1 ? "line is" : "lines are", count == 1 ? "it" : "them");
    spdlog::memory_buf_t stamped;
    spdlog::pattern_formatter(LogFile::StampPattern).format({{}, spdlog::level::warn, text}, stamped);
    return {stamped.data(), stamped.size()};
}

} // namespace

LogFile::LogFile(std::filesystem::path path, std::size_t largest) : _path(std::move(path)), _largest(largest) {
    if (!Reopen())
        throw std::system_error(errno, std::generic_category(), "cannot open " + _path.string());
    _writer = std::jthread([this](const std::stop_token& stop) {
        const SignalStack stack; // so that the log survives an overflow of this thread's stack
        std::unique_lock lock(_wakeMutex);
        while (!stop.stop_requested()) {
            _wake.wait_for(lock, stop, Delay, [this] { return _mustHurry.load(std::memory_order_relaxed); });
            lock.unlock();
            WriteWaiting();
            lock.lock();
        }
    });
}

LogFile::~LogFile() {
    _writer.request_stop();
    _writer.join();
    WriteWaiting();
    if (_descriptor >= 0)
        close(_descriptor);
}

void LogFile::Add(std::string_view line, bool isUrgent) {
    bool mustWake = false;
    {
        Hold();
        const ScopeExit release([this] { Release(); });
        if (_waiting.size() + line.size() > LargestBacklog) {
            ++_dropped;
        } else {
            _waiting.append(line);
            mustWake = _waiting.size() >= LargestBacklog / 2 && !_mustHurry.exchange(true, std::memory_order_relaxed);
        }
    }
    if (mustWake) {
        // Taken once, so that the writer cannot miss the call between looking and going to sleep.
        {
            const std::scoped_lock lock(_wakeMutex);
        }
        _wake.notify_one();
    }
    if (isUrgent)
        WriteWaiting();
}

void LogFile::WriteFromSignal(std::string_view lastLine) noexcept {
    if (!Patiently([this] { return !_waitingHeld.test_and_set(std::memory_order_acquire); }))
        return;
    // The lines in memory came after those being written: they wait their turn, unless the writer is stuck for good,
    // and then they start on a line of their own.
    const bool isWriterThrough = Patiently([this] { return !_isWriting.load(std::memory_order_acquire); });
    if (!isWriterThrough || _endsMidLine.load(std::memory_order_relaxed))
        WriteAll(_descriptor, "\n");
    WriteAll(_descriptor, _waiting);
    WriteAll(_descriptor, lastLine);
    _waiting.clear(); // keeps its memory
    Release();
}

void LogFile::WriteWaiting() {
    const std::scoped_lock lock(_writeMutex);
    std::size_t dropped = 0;
    {
        Hold();
        const ScopeExit release([this] { Release(); });
        _batch.swap(_waiting);
        dropped = std::exchange(_dropped, 0);
        _mustHurry.store(false, std::memory_order_relaxed);
        if (_batch.empty() && dropped == 0)
            return;
        _isWriting.store(true, std::memory_order_relaxed);
    }
    // What an earlier write lost comes before these lines, and what the full backlog dropped came after them.
    TellMissing();
    _missing += WriteLines(_batch) + dropped;
    TellMissing();
    _batch.clear();
    _isWriting.store(false, std::memory_order_release);
}

std::size_t LogFile::WriteLines(std::string_view text) {
    while (!text.empty()) {
        std::size_t length = text.size();
        if (_size + length > _largest) {
            // The whole lines that still fit; an empty file takes one line, however long.
            const std::size_t room = _largest > _size ? _largest - _size : 0;
            const std::size_t lastEnd = room == 0 ? std::string_view::npos : text.rfind('\n', room - 1);
            if (lastEnd != std::string_view::npos) {
                length = lastEnd + 1;
            } else if (_size > 0) {
                Rotate();
                continue;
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

std::size_t LogFile::Write(std::string_view text) {
    if (_descriptor < 0 && !Reopen())
        return 0;
    if (_endsMidLine.load(std::memory_order_relaxed)) {
        if (WriteAll(_descriptor, "\n") == 0)
            return 0;
        ++_size;
        _endsMidLine.store(false, std::memory_order_relaxed);
    }
    const std::size_t written = WriteAll(_descriptor, text);
    _size += written;
    if (written > 0)
        _endsMidLine.store(text[written - 1] != '\n', std::memory_order_relaxed);
    return written;
}

void LogFile::TellMissing() {
    if (_missing > 0 && WriteLines(MissingLines(_missing)) == 0)
        _missing = 0;
}

void LogFile::Rotate() {
    close(_descriptor);
    std::filesystem::path older = _path;
    older.replace_extension(".1" + _path.extension().string());
    std::error_code ignored;
    std::filesystem::rename(_path, older, ignored);
    _descriptor = Open(_path, O_TRUNC);
    const int error = errno;
    _size = 0;
    if (_descriptor < 0 && !std::exchange(_hasToldOfReopening, true))
        fmt::print(stderr,
                   "The log file {} cannot be opened again after it was moved aside: {}. Its lines are lost "
                   "until it can be.\n",
                   _path.string(), std::generic_category().message(error));
}

bool LogFile::Reopen() {
    _descriptor = Open(_path, 0);
    struct stat status{};
    if (_descriptor >= 0 && fstat(_descriptor, &status) != 0) {
        const int error = errno;
        close(std::exchange(_descriptor, -1));
        errno = error;
    }
    _size = static_cast<std::size_t>(status.st_size);
    return _descriptor >= 0;
}

void LogFile::Hold() {
    while (_waitingHeld.test_and_set(std::memory_order_acquire))
        std::this_thread::yield();
}

} // namespace Ember

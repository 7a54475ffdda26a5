#include "Engine/Base/LogFile.h"

#include "Engine/Base/ScopeExit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <ctime>
#include <system_error>

namespace Ember {
namespace {

int Open(const std::filesystem::path& path, int flags) {
    return open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | flags, 0644);
}

/// Only system calls, for the signal handler. What a full disk refuses is dropped.
void WriteAll(int descriptor, std::string_view text) noexcept {
    while (!text.empty() && descriptor >= 0) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text.remove_prefix(static_cast<std::size_t>(written));
    }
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

} // namespace

LogFile::LogFile(std::filesystem::path path, std::size_t largest)
    : _path(std::move(path)), _largest(largest), _descriptor(Open(_path, 0)) {
    struct stat status{};
    if (_descriptor < 0 || fstat(_descriptor, &status) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + _path.string());
    _size = static_cast<std::size_t>(status.st_size);
    _writer = std::jthread([this](const std::stop_token& stop) {
        std::mutex sleepMutex;
        std::condition_variable_any sleep;
        std::unique_lock lock(sleepMutex);
        while (!stop.stop_requested()) {
            sleep.wait_for(lock, stop, Delay, [] { return false; });
            WriteWaiting();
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
    {
        Hold();
        const ScopeExit release([this] { Release(); });
        _waiting.append(line);
    }
    if (isUrgent)
        WriteWaiting();
}

void LogFile::WriteFromSignal() noexcept {
    if (!Patiently([this] { return !_waitingHeld.test_and_set(std::memory_order_acquire); }))
        return;
    // The lines in memory came after those being written: they wait their turn, unless the writer is stuck for good.
    Patiently([this] { return !_isWriting.load(std::memory_order_acquire); });
    WriteAll(_descriptor, _waiting);
    _waiting.clear(); // keeps its memory
    Release();
}

void LogFile::WriteWaiting() {
    const std::scoped_lock lock(_writeMutex);
    {
        Hold();
        const ScopeExit release([this] { Release(); });
        _batch.swap(_waiting);
        if (_batch.empty())
            return;
        _isWriting.store(true, std::memory_order_relaxed);
    }
    if (_size > 0 && _size + _batch.size() > _largest)
        Rotate();
    WriteAll(_descriptor, _batch);
    _size += _batch.size();
    _batch.clear();
    _isWriting.store(false, std::memory_order_release);
}

void LogFile::Rotate() {
    close(_descriptor);
    std::filesystem::path older = _path;
    older.replace_extension(".1" + _path.extension().string());
    std::error_code ignored;
    std::filesystem::rename(_path, older, ignored);
    _descriptor = Open(_path, O_TRUNC);
    _size = 0;
}

void LogFile::Hold() {
    while (_waitingHeld.test_and_set(std::memory_order_acquire))
        std::this_thread::yield();
}

} // namespace Ember

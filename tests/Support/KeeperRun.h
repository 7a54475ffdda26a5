#pragma once

#include "Engine/Base/LogKeeperProtocol.h"
#include "Support/ExecList.h"
#include "Support/SignalMasks.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
extern "C" {
#include <sys/pidfd.h>
}

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Ember {

/// The log's keeper as the game starts it, on a pipe that the test writes the game's lines into. The game is this
/// process unless the test names another.
class KeeperRun {
public:
    /// What a keeper that has not ended gives.
    static constexpr int Running = -1;

    struct Options {
        std::filesystem::path File;
        std::size_t Largest = SIZE_MAX;
        pid_t Game = 0;                             // this process
        std::filesystem::path Errors;               // where its standard error goes; /dev/null unless named
        std::vector<std::string> Arguments;         // in place of those that the game passes
        std::array<int, 3> Descriptors{-2, -2, -2}; // in place of the lines, the game and the count; -1 leaves it shut
        int Leaked = -1;                            // handed on as descriptor 7 too, as a careless parent might
    };

    explicit KeeperRun(const Options& options) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        _read = ends[0];
        _write = ends[1];
        fcntl(_write, F_SETFL, O_NONBLOCK);
        _game = pidfd_open(options.Game > 0 ? options.Game : getpid(), 0);
        _count = memfd_create("dropped", MFD_CLOEXEC);
        if (_game < 0 || _count < 0 || ftruncate(_count, sizeof(DroppedCount)) != 0)
            throw std::system_error(errno, std::generic_category(), "pidfd or memfd");
        void* const mapped = mmap(nullptr, sizeof(DroppedCount), PROT_READ | PROT_WRITE, MAP_SHARED, _count, 0);
        if (mapped == MAP_FAILED)
            throw std::system_error(errno, std::generic_category(), "mmap");
        _dropped = new (mapped) DroppedCount;
        Spawn(options);
    }

    KeeperRun(const KeeperRun&) = delete;
    KeeperRun& operator=(const KeeperRun&) = delete;

    ~KeeperRun() {
        if (_status == Running && _keeper >= 0) {
            pidfd_send_signal(_keeper, SIGKILL, nullptr, 0);
            Await(std::chrono::seconds(10));
        }
        for (const int descriptor : {_read, _write, _game, _count, _keeper})
            if (descriptor >= 0)
                close(descriptor);
        munmap(_dropped, sizeof(DroppedCount));
    }

    /// One write, as the game makes one for each line or lines; waits while the pipe is full, for a while.
    void Write(std::string_view lines) const {
        pollfd room{.fd = _write, .events = POLLOUT, .revents = 0};
        while (!lines.empty()) {
            const ssize_t written = write(_write, lines.data(), lines.size());
            if (written > 0) {
                lines.remove_prefix(static_cast<std::size_t>(written));
            } else if (errno != EAGAIN || poll(&room, 1, 30'000) != 1) {
                throw std::runtime_error("the keeper takes no lines");
            }
        }
    }

    /// The bytes that the keeper has still to read from the pipe.
    int Unread() const {
        int count = 0;
        return ioctl(_read, FIONREAD, &count) == 0 ? count : -1;
    }

    /// As the game counts the lines that found the pipe full.
    void Drop(std::uint64_t count) const { _dropped->Lines.fetch_add(count); }

    /// Closes the pipe, as the game's session does at its end, and waits for the keeper's end.
    int End(std::chrono::seconds patience = std::chrono::seconds(30)) {
        if (_write >= 0)
            close(std::exchange(_write, -1));
        return Await(patience);
    }

    /// Waits for the keeper's end: its exit status, 128 and the signal that ended it, or `Running` after `patience`.
    int Await(std::chrono::milliseconds patience) {
        if (_status != Running)
            return _status;
        pollfd ended{.fd = _keeper, .events = POLLIN, .revents = 0};
        if (poll(&ended, 1, static_cast<int>(patience.count())) != 1)
            return Running;
        siginfo_t info{};
        if (waitid(static_cast<idtype_t>(P_PIDFD), static_cast<id_t>(_keeper), &info, WEXITED) != 0)
            throw std::system_error(errno, std::generic_category(), "waitid");
        _status = info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
        return _status;
    }

    pid_t Id() const { return _id; }

    /// Whether the keeper has begun to hold back the signals that end it, for it to hear them itself: one sent before
    /// ends it at once.
    bool IsHearingEndings() const { return IsInMask("/proc/" + std::to_string(_id) + "/status", "SigBlk:", SIGTERM); }

private:
    using DroppedCount = LogKeeperProtocol::DroppedCount;

    void Spawn(const Options& options) {
        std::vector<std::string> arguments{LogKeeperProtocol::ProgramName};
        if (options.Arguments.empty()) {
            arguments.insert(arguments.end(),
                             {LogKeeperProtocol::Version, options.File.string(), std::to_string(options.Largest)});
        } else {
            arguments.insert(arguments.end(), options.Arguments.begin(), options.Arguments.end());
        }
        const std::vector<char*> argv = ExecList(arguments);

        // Above every number that the keeper's are given, so that none sits on another's before it is moved.
        std::array<int, 3> given{_read, _game, _count};
        for (std::size_t index = 0; index < given.size(); ++index) {
            const int chosen = options.Descriptors[index] == -2 ? given[index] : options.Descriptors[index];
            given[index] = chosen < 0 ? -1 : fcntl(chosen, F_DUPFD_CLOEXEC, 10);
        }
        const int leaked = options.Leaked < 0 ? -1 : fcntl(options.Leaked, F_DUPFD_CLOEXEC, 10);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        const std::string errors = options.Errors.empty() ? "/dev/null" : options.Errors.string();
        posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addchdir_np(&actions, "/");
        for (std::size_t index = 0; index < given.size(); ++index) {
            if (given[index] >= 0)
                posix_spawn_file_actions_adddup2(&actions, given[index],
                                                 LogKeeperProtocol::LinesDescriptor + static_cast<int>(index));
        }
        if (leaked >= 0)
            posix_spawn_file_actions_adddup2(&actions, leaked, 7);
        posix_spawn_file_actions_addclosefrom_np(&actions, leaked >= 0 ? 8 : LogKeeperProtocol::FirstUnused);

        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t none;
        sigset_t all;
        sigemptyset(&none);
        sigfillset(&all);
        posix_spawnattr_setsigmask(&attributes, &none);
        posix_spawnattr_setsigdefault(&attributes, &all);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

        const std::filesystem::path program =
            std::filesystem::canonical("/proc/self/exe").parent_path() / LogKeeperProtocol::ProgramName;
        const int failed = posix_spawn(&_id, program.c_str(), &actions, &attributes, argv.data(), environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        for (const int descriptor : given)
            if (descriptor >= 0)
                close(descriptor);
        if (leaked >= 0)
            close(leaked);
        if (failed != 0)
            throw std::system_error(failed, std::generic_category(), program.string());
        _keeper = pidfd_open(_id, 0);
        if (_keeper < 0)
            throw std::system_error(errno, std::generic_category(), "pidfd of the keeper");
    }

    int _read = -1;
    int _write = -1;
    int _game = -1;
    int _count = -1;
    DroppedCount* _dropped = nullptr;
    pid_t _id = 0;
    int _keeper = -1;
    int _status = Running;
};

} // namespace Ember

#pragma once

#include "Engine/Data/Files.h"
#include "Support/BuiltProgram.h"
#include "Support/TempFolder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

namespace Ember {

struct GameStart {
    const char* VideoDriver = "offscreen";
    rlim_t LargestFile = RLIM_INFINITY; // bytes, for every file that it writes
    std::string Display;                // the X display that it names, as "127.0.0.1:3"; none if empty
    int BlockedAndIgnored = 0;          // a signal that it inherits so, as a parent can leave one
};

/// The built program, started as a shell starts it from a terminal window: the leader of a session of its own, with
/// a pseudo-terminal for its controlling terminal, its input and its output. Its errors go to a file.
class GameOnATerminal {
public:
    explicit GameOnATerminal(const std::filesystem::path& dataFolder, const GameStart& start = {}) {
        _terminal = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
        std::array<char, 128> name{};
        if (_terminal < 0 || grantpt(_terminal) != 0 || unlockpt(_terminal) != 0 ||
            ptsname_r(_terminal, name.data(), name.size()) != 0)
            throw std::system_error(errno, std::generic_category(), "a pseudo-terminal");

        // Everything the child uses is made before the fork: after it, only system calls.
        std::vector<std::string> arguments{BuiltProgram(), "--data-dir", dataFolder.string(), "--size", "90x200"};
        std::vector<std::string> environment = ProgramEnvironment(start.VideoDriver);
        if (!start.Display.empty())
            environment.push_back("DISPLAY=" + start.Display);
        const std::vector<char*> argv = ExecList(arguments);
        const std::vector<char*> envp = ExecList(environment);
        const std::string errors = _errorFile.string();
        rlimit fileSize{};
        getrlimit(RLIMIT_FSIZE, &fileSize);
        fileSize.rlim_cur = std::min(start.LargestFile, fileSize.rlim_max);
        struct sigaction ignored{};
        ignored.sa_handler = SIG_IGN;
        sigset_t blocked;
        sigemptyset(&blocked);
        if (start.BlockedAndIgnored)
            sigaddset(&blocked, start.BlockedAndIgnored);

        _id = fork();
        if (_id < 0)
            throw std::system_error(errno, std::generic_category(), "fork");
        if (_id == 0) {
            const int slave = setsid() < 0 ? -1 : open(name.data(), O_RDWR | O_NOCTTY);
            const int errorOutput = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            if (slave < 0 || errorOutput < 0 || ioctl(slave, TIOCSCTTY, 0) != 0 || dup2(slave, STDIN_FILENO) < 0 ||
                dup2(slave, STDOUT_FILENO) < 0 || dup2(errorOutput, STDERR_FILENO) < 0 || !ActAsAForegroundJob() ||
                setrlimit(RLIMIT_FSIZE, &fileSize) != 0 || sigprocmask(SIG_BLOCK, &blocked, nullptr) != 0 ||
                (start.BlockedAndIgnored && sigaction(start.BlockedAndIgnored, &ignored, nullptr) != 0))
                _exit(126);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
    }

    ~GameOnATerminal() {
        if (_id > 0) {
            kill(_id, SIGKILL);
            waitpid(_id, nullptr, 0);
        }
        if (_terminal >= 0)
            close(_terminal);
    }

    /// Keys typed on the terminal.
    void Type(std::string_view keys) {
        ASSERT_EQ(write(_terminal, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    /// As when its window is closed: the terminal hangs up.
    void Close() { close(std::exchange(_terminal, -1)); }

    void Send(int signal) const { kill(_id, signal); }
    pid_t Id() const { return _id; }

    /// Lifts the limit on the size of its files, as far as it may go.
    void LetFilesGrow() const {
        rlimit fileSize{};
        prlimit(_id, RLIMIT_FSIZE, nullptr, &fileSize);
        fileSize.rlim_cur = fileSize.rlim_max;
        prlimit(_id, RLIMIT_FSIZE, &fileSize, nullptr);
    }

    /// The wait status once the program has ended, or nothing if it is still running after `time`.
    std::optional<int> End(std::chrono::milliseconds time) {
        using Clock = std::chrono::steady_clock;
        for (const auto deadline = Clock::now() + time; Clock::now() < deadline;
             std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            Drain();
            int status = 0;
            if (waitpid(_id, &status, WNOHANG) == _id) {
                _id = 0;
                return status;
            }
        }
        return std::nullopt;
    }

    /// Whether the terminal has shown `text` within `time`, since it last showed what was asked for: as its echo of a
    /// key that it has acted on, "^C" once Ctrl-C has been sent as SIGINT.
    bool Shows(std::string_view text, std::chrono::milliseconds time) {
        using Clock = std::chrono::steady_clock;
        for (const auto deadline = Clock::now() + time;; std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            Drain();
            if (const std::size_t at = _shown.find(text); at != std::string::npos) {
                _shown.erase(0, at + text.size());
                return true;
            }
            if (Clock::now() >= deadline)
                return false;
        }
    }

    /// Empty until the program has started.
    std::string ErrorOutput() const { return std::filesystem::exists(_errorFile) ? ReadFile(_errorFile) : ""; }

private:
    /// What the program writes to the terminal, and its echo of what was typed, read so that it never waits. The last
    /// of it is kept.
    void Drain() {
        constexpr std::size_t kept = 4096;
        std::array<char, 4096> block{};
        for (ssize_t count = 0; _terminal >= 0 && (count = read(_terminal, block.data(), block.size())) > 0;) {
            _shown.append(block.data(), static_cast<std::size_t>(count));
            _shown.erase(0, _shown.size() > kept ? _shown.size() - kept : 0);
        }
    }

    TempFolder _folder;
    std::filesystem::path _errorFile = _folder / "stderr";
    int _terminal = -1;
    std::string _shown;
    pid_t _id = 0;
};

} // namespace Ember

#pragma once

#include "Engine/Data/Files.h"
#include "Support/ExecList.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace Ember {

/// Starts a program that stands in for a part of the world in a test, as a disk or a display, and returns its id. Its
/// errors go to `errorFile`, no signal comes to it blocked, and should the test's process die, so does it, stopped or
/// not. Where `handedOn` is given, it is the program's descriptor 3.
inline pid_t StartHelperProgram(std::vector<std::string> arguments, const std::filesystem::path& errorFile,
                                int handedOn = -1) {
    const std::vector<char*> argv = ExecList(arguments);
    const std::string errors = errorFile.string();
    const pid_t parent = getpid();
    sigset_t none;
    sigemptyset(&none);
    const pid_t id = fork();
    if (id < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (id == 0) {
        // The error file may open as descriptor 3: it is on the error output before that is handed on.
        const int errorOutput = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent || errorOutput < 0 ||
            dup2(errorOutput, STDERR_FILENO) < 0 ||
            (handedOn >= 0 && (handedOn == 3 ? fcntl(3, F_SETFD, 0) : dup2(handedOn, 3)) < 0) ||
            sigprocmask(SIG_SETMASK, &none, nullptr) != 0)
            _exit(126);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return id;
}

/// While it lives, a program that `StartHelperProgram` started is stopped: it answers nothing, as a server that has
/// gone away, until it goes on.
class StoppedHelperProgram {
public:
    /// Returns once the program has stopped; throws, naming `what`, when it has not within `time`.
    StoppedHelperProgram(pid_t id, const std::string& what, std::chrono::seconds time) : _id(id) {
        if (_id <= 0 || kill(_id, SIGSTOP) != 0)
            throw std::logic_error("there is no " + what + " to stop");
        const std::filesystem::path state = "/proc/" + std::to_string(_id) + "/stat";
        using Clock = std::chrono::steady_clock;
        for (const auto deadline = Clock::now() + time; ReadFile(state).find(") T ") == std::string::npos;
             std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
            if (Clock::now() >= deadline)
                throw std::runtime_error("the " + what + " did not stop");
        }
    }
    StoppedHelperProgram(const StoppedHelperProgram&) = delete;
    StoppedHelperProgram& operator=(const StoppedHelperProgram&) = delete;
    ~StoppedHelperProgram() { kill(_id, SIGCONT); }

private:
    pid_t _id;
};

} // namespace Ember

#pragma once

#include "Engine/Data/Files.h"
#include "Support/HelperProgram.h"
#include "Support/TempFolder.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace Ember {

/// An X display of the tests' own, drawn in memory by Xvfb, on the number that EMBER_TEST_DISPLAY names, else on the
/// first that is free. It can be made to hang, as a display whose server stops answering in the middle of play. Where
/// the system has no Xvfb, it does not start and `Refusal()` says why. It ends with the test's process, hung or not.
class VirtualDisplay {
public:
    /// While it lives, the display answers nothing, and a client that waits for it waits without end.
    class Hung : public StoppedHelperProgram {
    public:
        /// Returns once the display's server has stopped.
        explicit Hung(const VirtualDisplay& display)
            : StoppedHelperProgram(display._id, "display's server", std::chrono::seconds(30)) {}
    };

    VirtualDisplay() {
        const std::filesystem::path program = Find("Xvfb");
        if (program.empty()) {
            _refusal = "there is no Xvfb on the PATH: it comes with the package xvfb";
            return;
        }
        Start(program);
    }

    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    ~VirtualDisplay() {
        if (_id <= 0)
            return;
        // Asked to end, the server takes its socket and its lock file away.
        kill(_id, SIGCONT);
        kill(_id, SIGTERM);
        using Clock = std::chrono::steady_clock;
        for (const auto deadline = Clock::now() + std::chrono::seconds(10); Clock::now() < deadline;
             std::this_thread::sleep_for(std::chrono::milliseconds(5))) {
            if (waitpid(_id, nullptr, WNOHANG) == _id)
                return;
        }
        kill(_id, SIGKILL);
        waitpid(_id, nullptr, 0);
    }

    /// Empty once it has started.
    const std::string& Refusal() const { return _refusal; }

    /// As DISPLAY names it: ":1".
    const std::string& Name() const { return _name; }

private:
    static std::filesystem::path Find(const std::string& program) {
        const char* path = std::getenv("PATH");
        for (std::string_view rest = path ? path : ""; !rest.empty();) {
            const std::string_view folder = rest.substr(0, rest.find(':'));
            rest.remove_prefix(std::min(rest.size(), folder.size() + 1));
            const std::filesystem::path candidate = std::filesystem::path(folder) / program;
            if (!folder.empty() && access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        return {};
    }

    void Start(const std::filesystem::path& program) {
        // Once it takes connections, the server writes its number to this pipe.
        int ready[2];
        if (pipe2(ready, O_CLOEXEC) != 0)
            throw std::system_error(errno, std::generic_category(), "pipe");
        std::vector<std::string> arguments{program.string()};
        if (const char* number = std::getenv("EMBER_TEST_DISPLAY"); number && *number)
            arguments.push_back(std::string(":") + number);
        for (const char* argument : {"-displayfd", "3", "-screen", "0", "320x720x24", "-nolisten", "tcp"})
            arguments.emplace_back(argument);
        _id = StartHelperProgram(arguments, _errorFile, ready[1]);
        close(ready[1]);
        std::string number;
        pollfd reading{.fd = ready[0], .events = POLLIN, .revents = 0};
        for (char digit = 0; poll(&reading, 1, 60'000) == 1 && read(ready[0], &digit, 1) == 1 && digit != '\n';)
            number += digit;
        close(ready[0]);
        if (number.empty()) {
            kill(_id, SIGKILL);
            waitpid(_id, nullptr, 0);
            throw std::runtime_error("Xvfb did not start: " + ReadFile(_errorFile));
        }
        _name = ":" + number;
    }

    TempFolder _folder;
    std::filesystem::path _errorFile = _folder / "errors";
    std::string _refusal;
    std::string _name;
    pid_t _id = 0;
};

} // namespace Ember

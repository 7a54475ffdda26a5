#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>
#include <type_traits>

namespace Ember {

/// Runs `work` in a child process and gives the child's wait status. The child ends when `work` returns, with what it
/// returns or 0, and with 9 when it throws. One that hangs is killed after `patience`, so that it fails the test rather
/// than hangs it.
template <class Work>
int InChild(Work&& work, std::chrono::seconds patience = std::chrono::seconds(60)) {
    const pid_t child = fork();
    if (child < 0)
        throw std::system_error(errno, std::generic_category(), "fork");
    if (child == 0) {
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
                work();
                _exit(0);
            } else {
                _exit(work());
            }
        } catch (...) {
            _exit(9);
        }
    }
    int status = -1;
    for (const auto deadline = std::chrono::steady_clock::now() + patience; waitpid(child, &status, WNOHANG) == 0;
         std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        if (std::chrono::steady_clock::now() > deadline)
            kill(child, SIGKILL);
    }
    return status;
}

} // namespace Ember

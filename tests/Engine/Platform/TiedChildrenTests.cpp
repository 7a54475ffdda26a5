#include "Engine/Platform/TiedChildren.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace Ember {
namespace {

using namespace std::chrono_literals;

/// Forks a parent that forks a child, tied or not, and is then killed, as a signal would end a program that waits
/// for a box. Tells whether the child ended within the time.
bool ChildEndsWithItsKilledParent(bool isTied, std::chrono::milliseconds time) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe");
    const pid_t parent = fork();
    if (parent == 0) {
        close(pipeEnds[0]);
        std::optional<TiedChildren> tie;
        if (isTied)
            tie.emplace();
        const pid_t child = fork();
        if (child == 0) {
            pause(); // holds the writing end until it ends
            _exit(0);
        }
        if (write(pipeEnds[1], &child, sizeof child) != sizeof child)
            _exit(1);
        raise(SIGKILL);
    }
    close(pipeEnds[1]);
    pid_t child = 0;
    const bool told = read(pipeEnds[0], &child, sizeof child) == sizeof child;
    waitpid(parent, nullptr, 0);
    // The writing end closes, and the pipe reads as ended, once the child has gone.
    pollfd end{.fd = pipeEnds[0], .events = POLLIN, .revents = 0};
    const bool ended = told && poll(&end, 1, static_cast<int>(time.count())) == 1;
    if (told && !ended)
        kill(child, SIGKILL);
    close(pipeEnds[0]);
    return ended;
}

TEST(TiedChildren, AChildForkedWhileTiedEndsWithItsParentAndAnyOtherLivesOn) {
    EXPECT_TRUE(ChildEndsWithItsKilledParent(true, 10s));
    EXPECT_FALSE(ChildEndsWithItsKilledParent(false, 300ms));
}

TEST(TiedChildren, SetsTheEnvironmentOfTheChildAlone) {
    int status = -1;
    {
        const TiedChildren tie({"EMBER_TIED_CHILD=yes"});
        const pid_t child = fork();
        if (child == 0) {
            const char* value = getenv("EMBER_TIED_CHILD");
            _exit(value && std::string_view(value) == "yes" ? 0 : 1);
        }
        waitpid(child, &status, 0);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(getenv("EMBER_TIED_CHILD"), nullptr);
}

} // namespace
} // namespace Ember

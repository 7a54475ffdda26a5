#include "Engine/Platform/QuitSignals.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <utility>

namespace Ember {
namespace {

using Handler = void (*)(int);

Handler HandlerOf(int signal) {
    struct sigaction action{};
    sigaction(signal, nullptr, &action);
    return action.sa_handler;
}

void SetHandler(int signal, Handler handler) {
    struct sigaction action{};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

// One process may start the game many times: each game hears only its own signals, and leaves them as it found them.
TEST(QuitSignals, AreHeardWhileOneLivesAndPutBackAfter) {
    const Handler before = HandlerOf(SIGTERM);
    SetHandler(SIGTERM, SIG_DFL);
    SetHandler(SIGINT, SIG_DFL);
    for (const int signal : {SIGINT, SIGTERM}) {
        {
            QuitSignals quit;
            EXPECT_FALSE(quit.Answer()) << signal;
            raise(signal);
            EXPECT_TRUE(quit.Answer()) << signal;
            // Answered, a second is part of the quit under way.
            raise(signal);
            EXPECT_TRUE(quit.Answer()) << signal;
        }
        EXPECT_EQ(HandlerOf(SIGINT), SIG_DFL) << signal;
        EXPECT_EQ(HandlerOf(SIGTERM), SIG_DFL) << signal;
    }
    // A parent that ignores one (a job started in the background) keeps it ignored.
    SetHandler(SIGINT, SIG_IGN);
    {
        QuitSignals quit;
        EXPECT_EQ(HandlerOf(SIGINT), SIG_IGN);
        raise(SIGINT);
        EXPECT_FALSE(quit.Answer());
    }
    EXPECT_EQ(HandlerOf(SIGINT), SIG_IGN);
    SetHandler(SIGINT, SIG_DFL);
    SetHandler(SIGTERM, before);
}

// A frame that hangs never answers: the player's second Ctrl-C or SIGTERM must still end the game.
TEST(QuitSignals, ASecondBeforeTheFirstIsAnsweredEndsTheProgramByItsOwnSignal) {
    const Handler before = HandlerOf(SIGTERM);
    SetHandler(SIGTERM, SIG_DFL);
    SetHandler(SIGINT, SIG_DFL);
    for (const auto [first, second] : {std::pair{SIGTERM, SIGTERM}, {SIGINT, SIGINT}, {SIGTERM, SIGINT}}) {
        const QuitSignals quit;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            raise(first);
            raise(second);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == second)
            << first << ", then " << second << ": " << status;
    }
    SetHandler(SIGINT, SIG_DFL);
    SetHandler(SIGTERM, before);
}

} // namespace
} // namespace Ember

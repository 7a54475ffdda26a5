#include "Engine/Platform/QuitSignals.h"

#include <gtest/gtest.h>

#include <optional>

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
            const QuitSignals quit;
            EXPECT_FALSE(quit.HaveArrived()) << signal;
            raise(signal);
            EXPECT_TRUE(quit.HaveArrived()) << signal;
        }
        EXPECT_EQ(HandlerOf(SIGINT), SIG_DFL) << signal;
        EXPECT_EQ(HandlerOf(SIGTERM), SIG_DFL) << signal;
    }
    // A parent that ignores one (a job started in the background) keeps it ignored.
    SetHandler(SIGINT, SIG_IGN);
    {
        const QuitSignals quit;
        EXPECT_EQ(HandlerOf(SIGINT), SIG_IGN);
        raise(SIGINT);
        EXPECT_FALSE(quit.HaveArrived());
    }
    EXPECT_EQ(HandlerOf(SIGINT), SIG_IGN);
    SetHandler(SIGINT, SIG_DFL);
    SetHandler(SIGTERM, before);
}

} // namespace
} // namespace Ember

#include "Engine/Base/Log.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Data/Files.h"
#include "Support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <limits>

namespace Ember {
namespace {

using namespace std::chrono_literals;

/// Runs `work` in a child process, which ends when it returns, and gives the child's wait status.
template <class Work>
int InChild(Work&& work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

/// Calls itself until the stack runs out.
std::size_t Deepen(std::size_t depth) {
    volatile char frame[256] = {};
    frame[depth % sizeof frame] = 1;
    // Read after the call, so that the call cannot become a jump.
    return depth == std::numeric_limits<std::size_t>::max() ? 0 : Deepen(depth + 1) + frame[0];
}

TEST(CrashLog, TheLastLinesReachTheFileWhenAThreadRunsOutOfStack) {
    for (const bool inWorker : {false, true}) {
        const TempFolder folder;
        const int status = InChild([&] {
            // A sanitiser's report of the overflow is no part of the test.
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
            const LogSession log({.File = folder / "game.log", .ErrorsToStderr = false, .WritesOnCrash = true});
            for (int line = 0; line < 100; ++line)
                Log::Info("line {} before the overflow", line);
            if (!inWorker) {
                Deepen(0);
                return;
            }
            Scheduler scheduler;
            const Task<> overflow = scheduler.RunOnWorker([] { Deepen(0); });
            for (;;)
                pause();
        });
        const char* where = inWorker ? "in a worker" : "on the main thread";
        EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << where;
        ASSERT_TRUE(std::filesystem::exists(folder / "game.log")) << where;
        EXPECT_THAT(ReadFile(folder / "game.log"), testing::EndsWith("Info: line 99 before the overflow\n")) << where;
    }
}

} // namespace
} // namespace Ember

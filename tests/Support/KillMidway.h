#pragma once

#include "Engine/Base/Random.h"
#include "Support/TempFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>

namespace Ember {

/// Runs `work(pipe)` in a child process that never returns, waits for the byte the child writes to `pipe` once it is
/// under way, lets it go on for `delay`, and kills it with SIGKILL unless it has ended by itself. The child's
/// temporary folders lie in one of the test's own, which goes once the child has, as a killed child cannot remove them.
template <class Work>
void KillAfter(std::chrono::microseconds delay, Work&& work) {
    const TempFolder childTemp;
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("TMPDIR", childTemp.Path().c_str(), /*overwrite*/ 1);
        work(ends[1]);
        _exit(3);
    }
    close(ends[1]);
    char started = 0;
    EXPECT_EQ(read(ends[0], &started, 1), 1);
    close(ends[0]);
    usleep(static_cast<useconds_t>(delay.count()));
    if (waitpid(child, nullptr, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
}

/// The same after a random time of up to `maxMicros`.
template <class Work>
void KillMidway(Random& random, int maxMicros, Work&& work) {
    KillAfter(std::chrono::microseconds(random.Range(0, maxMicros)), std::forward<Work>(work));
}

} // namespace Ember

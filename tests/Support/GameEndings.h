#pragma once

#include <sys/wait.h>

#include <csignal>

namespace Ember {

/// A way that a game started from a terminal is ended, and how that should end it.
struct GameEnding {
    enum class Outcome { BySignal, Failing, Cleanly };

    const char* Name;
    int Signal;
    Outcome Expected;

    /// Whether a wait status is the one that it should leave.
    bool IsEndedAsExpected(int status) const {
        const bool isBySignal = WIFSIGNALED(status) && WTERMSIG(status) == Signal;
        const bool isClean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        return Expected == Outcome::BySignal  ? isBySignal
               : Expected == Outcome::Failing ? isBySignal || !isClean
                                              : isClean;
    }
};

inline constexpr GameEnding GameEndings[] = {
    {"Ctrl-\\", SIGQUIT, GameEnding::Outcome::BySignal},
    {"a hang-up", SIGHUP, GameEnding::Outcome::BySignal},
    // By that signal, or under a sanitiser by its report of it.
    {"a crash", SIGSEGV, GameEnding::Outcome::Failing},
    // A quit, as the player's own.
    {"a termination", SIGTERM, GameEnding::Outcome::Cleanly},
};

} // namespace Ember

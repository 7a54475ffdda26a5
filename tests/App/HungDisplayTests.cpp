#include "Support/GameOnATerminal.h"
#include "Support/VirtualDisplay.h"

#include <gtest/gtest.h>
#include <sys/syscall.h>

#include <fstream>

namespace Ember {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Whether the process's main thread is in a wait without end for a single descriptor, as a client waits for the
/// answer of a display that has stopped: a poll with no timeout, not the look without waiting that takes the events.
bool WaitsWithoutEnd(pid_t game) {
    std::ifstream file("/proc/" + std::to_string(game) + "/task/" + std::to_string(game) + "/syscall");
    long call = -1;
    std::string descriptors, count, timeout;
    file >> call >> descriptors >> count >> timeout;
#ifdef SYS_poll
    if (call == SYS_poll)
        return count == "0x1" && timeout == "0xffffffff"; // -1 ms
#endif
    return call == SYS_ppoll && count == "0x1" && timeout == "0x0"; // no time given
}

/// Whether a signal has been sent to the process and not yet taken by any of its threads.
bool IsPending(pid_t game, int signal) {
    const auto holds = [signal](const std::filesystem::path& status, std::string_view field) {
        std::ifstream file(status);
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with(field))
                return (std::stoull(line.substr(field.size()), nullptr, 16) >> (signal - 1) & 1) != 0;
        }
        return false;
    };
    const std::filesystem::path process = "/proc/" + std::to_string(game);
    std::error_code gone;
    bool isPending = holds(process / "status", "ShdPnd:");
    for (const auto& thread : std::filesystem::directory_iterator(process / "task", gone))
        isPending = isPending || holds(thread.path() / "status", "SigPnd:");
    return isPending;
}

bool Within(std::chrono::seconds time, const auto& isDone) {
    for (const auto deadline = Clock::now() + time; !isDone(); std::this_thread::sleep_for(5ms)) {
        if (Clock::now() >= deadline)
            return false;
    }
    return true;
}

// The first is still a quit, read between frames; a frame held by the display never reads it, and the second must not
// be lost the same way.
TEST(HungDisplay, ASecondCtrlCOrSIGTERMEndsAGameWhoseDisplayHangsInPlayByItsSignal) {
    struct Case {
        const char* Name;
        int Signal;
        // Returns once the signal has been sent.
        bool (*Send)(GameOnATerminal&);
    };
    const Case cases[] = {
        {"SIGTERM", SIGTERM,
         [](GameOnATerminal& game) {
             game.Send(SIGTERM);
             return true;
         }},
        {"Ctrl-C", SIGINT,
         [](GameOnATerminal& game) {
             game.Type("\x03");
             return game.Shows("^C", 30s);
         }},
    };
    for (const Case& end : cases) {
        const VirtualDisplay display;
        if (!display.Refusal().empty())
            GTEST_SKIP() << "no display of the tests' own: " << display.Refusal();
        const TempFolder folder;
        GameOnATerminal game(folder.Path(), {.VideoDriver = "x11", .Display = display.Name()});
        ASSERT_TRUE(HasSavedWithin(folder.Path())) << end.Name << "\n" << game.ErrorOutput();

        const VirtualDisplay::Hung hung(display);
        ASSERT_TRUE(Within(60s, [&] { return WaitsWithoutEnd(game.Id()); }))
            << end.Name << ": the game does not wait for its display";
        ASSERT_TRUE(end.Send(game)) << end.Name << ": the terminal did not take the key";
        ASSERT_TRUE(Within(30s, [&] { return !IsPending(game.Id(), end.Signal); })) << end.Name;
        ASSERT_TRUE(Within(30s, [&] { return WaitsWithoutEnd(game.Id()); }))
            << end.Name << ": the first signal has not left the game waiting for its display";

        ASSERT_TRUE(end.Send(game)) << end.Name << ": the terminal did not take the key";
        if (const std::optional<int> status = game.End(30s)) {
            EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == end.Signal) << end.Name << ": " << *status;
        } else {
            ADD_FAILURE() << end.Name << ": the game plays on with its display hung";
        }
    }
}

} // namespace
} // namespace Ember

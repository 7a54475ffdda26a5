#include "Support/BuiltProgram.h"
#include "Support/GameOnATerminal.h"
#include "Support/StalledReader.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <csignal>
#include <optional>

namespace Ember {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(ProgramOnAHungLogDisk, AQuitAHangUpACrashAndATerminationEachEndTheGameInTime) {
    enum class Ending { BySignal, Failing, Cleanly };
    struct Case {
        const char* Name;
        int Signal;
        Ending Expected;
    };
    const Case cases[] = {
        {"Ctrl-\\", SIGQUIT, Ending::BySignal},
        {"a hang-up", SIGHUP, Ending::BySignal},
        // By that signal, or under a sanitiser by its report of it.
        {"a crash", SIGSEGV, Ending::Failing},
        // A quit, as the player's own.
        {"a termination", SIGTERM, Ending::Cleanly},
    };
    for (const Case& end : cases) {
        // The game's log is a pipe that nobody reads, full before the game starts, as a network folder that hangs.
        const TempFolder folder;
        const StalledReader reader(folder / "game.log");
        reader.Fill();
        GameOnATerminal game(folder.Path());
        ASSERT_TRUE(HasSavedWithin(folder.Path())) << end.Name << ": the game never saved";

        const Clock::time_point sent = Clock::now();
        game.Send(end.Signal);
        const std::optional<int> status = game.End(3s);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
        if (!status) {
            ADD_FAILURE() << "the game plays on after " << end.Name;
            continue;
        }
        const bool isBySignal = WIFSIGNALED(*status) && WTERMSIG(*status) == end.Signal;
        const bool isClean = WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
        EXPECT_TRUE(end.Expected == Ending::BySignal  ? isBySignal
                    : end.Expected == Ending::Failing ? isBySignal || !isClean
                                                      : isClean)
            << end.Name << ": " << *status << " after " << took.count() << " ms";
    }
}

} // namespace
} // namespace Ember

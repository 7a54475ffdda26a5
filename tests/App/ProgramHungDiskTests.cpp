#include "Support/BuiltProgram.h"
#include "Support/GameEndings.h"
#include "Support/GameOnATerminal.h"
#include "Support/LogKeepers.h"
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
    for (const GameEnding& end : GameEndings) {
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
        EXPECT_TRUE(end.IsEndedAsExpected(*status))
            << end.Name << ": " << *status << " after " << took.count() << " ms";

        // Once the pipe is read again, the keeper writes what it held and ends.
        std::string text;
        reader.ReadToTheEnd(text).join();
        EXPECT_TRUE(AwaitLogKeepers(folder / "game.log")) << end.Name;
        EXPECT_THAT(text, testing::HasSubstr("Info: [IUserController] user logger created\n")) << end.Name;
    }
}

} // namespace
} // namespace Ember

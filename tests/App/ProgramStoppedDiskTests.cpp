#include "Support/BuiltProgram.h"
#include "Support/FaultRounds.h"
#include "Support/GameEndings.h"
#include "Support/GameOnATerminal.h"
#include "Support/LogKeepers.h"
#include "Support/PassThroughDisk.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

#include <list>
#include <optional>

namespace Ember {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// A player's folder whose log lies on a disk of its own, and a game playing from it, to be ended by one way. The
/// save and the folder's lock stay on a sound disk: a save to a disk that never answers would hold up any quit, and
/// the ending is what is tried.
struct Player {
    Player(const GameEnding& end, const GameStart& start) : End(end) {
        if (!Disk.Refusal().empty())
            return;
        std::filesystem::create_symlink(Disk / "game.log", Folder / "game.log");
        Game.emplace(Folder.Path(), start);
    }

    const GameEnding& End;
    TempFolder Folder;
    PassThroughDisk Disk;
    std::optional<GameOnATerminal> Game;
    std::filesystem::file_time_type LastSave;
    // Goes first, so that the game is never left waiting on the disk at its end.
    std::optional<PassThroughDisk::Stopped> Stop;
};

/// Each way that a game can end, tried on games side by side, each stopped on its own disk once it has saved: a
/// network folder that stops answering while the game writes its log. Each ends at once, as no ending waits for the
/// log's disk, and a new copy plays and saves from the same folder while the disk is still stopped. Once the disk
/// answers, the log holds both copies' lines.
void EndEachOnAStoppedDisk(const GameStart& start) {
    std::list<Player> players;
    for (const GameEnding& end : GameEndings) {
        const Player& player = players.emplace_back(end, start);
        if (!player.Game)
            GTEST_SKIP() << "no disk in user space here: " << player.Disk.Refusal();
    }
    for (Player& player : players)
        ASSERT_TRUE(HasSavedWithin(player.Folder.Path())) << player.Game->ErrorOutput();

    for (Player& player : players)
        player.Stop.emplace(player.Disk);
    for (Player& player : players) {
        // One at a time, so that each is timed from its own signal.
        const Clock::time_point sent = Clock::now();
        player.Game->Send(player.End.Signal);
        const std::optional<int> status = player.Game->End(10s);
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
        if (!status) {
            ADD_FAILURE() << "the game plays on after " << player.End.Name;
            continue;
        }
        static int ended = 0;
        ::testing::Test::RecordProperty(fmt::format("ms_to_end_{}_{}", sigabbrev_np(player.End.Signal), ++ended),
                                        static_cast<int>(took.count()));
        EXPECT_TRUE(player.End.IsEndedAsExpected(*status)) << player.End.Name << ": " << *status;
        // Well short of the wait for the disk before: none now.
        EXPECT_LT(took, 1500ms) << player.End.Name;
    }

    // A new copy on each folder plays while the disk is still stopped, and saves.
    for (Player& player : players) {
        player.Game.reset();
        player.LastSave = std::filesystem::last_write_time(player.Folder / "files/state.json");
        player.Game.emplace(player.Folder.Path());
    }
    for (const Player& player : players)
        EXPECT_TRUE(HasSavedWithin(player.Folder.Path(), player.LastSave))
            << "after " << player.End.Name << ": " << player.Game->ErrorOutput();

    // The disks answer again, and the new copies quit.
    for (Player& player : players) {
        player.Stop.reset();
        player.Game->Send(SIGTERM);
    }
    for (Player& player : players) {
        const std::optional<int> status = player.Game->End(30s);
        EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "after " << player.End.Name;
        const std::string log = KeptLogFile(player.Folder / "game.log");
        EXPECT_TRUE(IsInWholeLines(log)) << "after " << player.End.Name << ":\n" << log;
        // Each copy's first line and its last.
        const auto count = [&log](const std::string& text) { return CountOf(log, text); };
        EXPECT_EQ(count("Info: The log's lines go to its keeper"), 2) << "after " << player.End.Name << ":\n" << log;
        const bool isQuit = player.End.Signal == SIGTERM;
        EXPECT_EQ(count("Info: [CoreApplication] Application Quit\n"), isQuit ? 2 : 1) << "after " << player.End.Name;
        if (!isQuit)
            EXPECT_EQ(count(fmt::format("Error: The game ends on signal SIG{} ", sigabbrev_np(player.End.Signal))), 1)
                << "after " << player.End.Name;
    }
}

TEST(ProgramOnAStoppedDisk, EachEndingEndsTheGameInTime) {
    for (int round = 0; round < FaultRounds(); ++round)
        EndEachOnAStoppedDisk({});
}

// As a parent can leave the signal that a program would most likely take for a timer of its own.
TEST(ProgramOnAStoppedDisk, EachEndingEndsTheGameInTimeWhenTheLastRealTimeSignalComesBlockedAndIgnored) {
    EndEachOnAStoppedDisk({.BlockedAndIgnored = SIGRTMAX});
}

} // namespace
} // namespace Ember

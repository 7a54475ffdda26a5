#include "Support/BuiltProgram.h"
#include "Support/GameEndings.h"
#include "Support/GameOnATerminal.h"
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
/// network folder that stops answering while the game writes its log. Each ends in time, and a new copy can then
/// play from the same folder.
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
    const Clock::time_point sent = Clock::now();
    for (Player& player : players)
        player.Game->Send(player.End.Signal);
    for (Player& player : players) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(sent + 3s - Clock::now());
        const std::optional<int> status = player.Game->End(std::max(left, 1ms));
        if (!status) {
            ADD_FAILURE() << "the game plays on after " << player.End.Name;
            continue;
        }
        EXPECT_TRUE(player.End.IsEndedAsExpected(*status)) << player.End.Name << ": " << *status;
    }

    // The folders answer again, and a new copy plays from each.
    for (Player& player : players) {
        player.Stop.reset();
        player.Game.reset();
        player.LastSave = std::filesystem::last_write_time(player.Folder / "files/state.json");
        player.Game.emplace(player.Folder.Path());
    }
    for (const Player& player : players)
        EXPECT_TRUE(HasSavedWithin(player.Folder.Path(), player.LastSave))
            << "after " << player.End.Name << ": " << player.Game->ErrorOutput();
}

TEST(ProgramOnAStoppedDisk, EachEndingEndsTheGameInTime) {
    EndEachOnAStoppedDisk({});
}

// As a parent can leave the signal that a program would most likely take for a timer of its own.
TEST(ProgramOnAStoppedDisk, EachEndingEndsTheGameInTimeWhenTheLastRealTimeSignalComesBlockedAndIgnored) {
    EndEachOnAStoppedDisk({.BlockedAndIgnored = SIGRTMAX});
}

} // namespace
} // namespace Ember

#include "Core/User/UserData.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Json.h"
#include "Support/FaultRounds.h"
#include "Support/GameDriver.h"
#include "Support/KillMidway.h"
#include "Support/RandomPlayer.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <random>

namespace Ember {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

/// Each save that the game finished writing, as the process that played saw it on the disk.
class SaveWitness {
public:
    SaveWitness() { Require(pipe(_pipe) == 0); }
    ~SaveWitness() {
        close(_pipe[0]);
        if (_pipe[1] >= 0)
            close(_pipe[1]);
    }

    /// In the player: tells of the save if it has changed since the last look.
    void Look(const fs::path& save) {
        std::error_code none;
        if (!fs::exists(save, none))
            return;
        std::string text = ReadFile(save);
        if (text == _last)
            return;
        _last = std::move(text);
        const std::uint64_t size = _last.size();
        Send(&size, sizeof size);
        Send(_last.data(), _last.size());
    }

    /// In the test: keeps what the player tells until the time is up, so that a full pipe never holds it back.
    void Listen(std::chrono::milliseconds time) {
        const auto end = std::chrono::steady_clock::now() + time;
        for (auto left = time; left.count() > 0;
             left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now())) {
            pollfd ready{.fd = _pipe[0], .events = POLLIN, .revents = 0};
            if (poll(&ready, 1, static_cast<int>(left.count())) > 0 && !Drain(/*untilClosed*/ false))
                return;
        }
    }

    /// Once the player is gone: every save that it saw, oldest first.
    std::vector<std::string> Saves() {
        close(std::exchange(_pipe[1], -1));
        Drain(/*untilClosed*/ true);
        std::vector<std::string> saves;
        for (std::size_t at = 0; at + sizeof(std::uint64_t) <= _heard.size();) {
            std::uint64_t size = 0;
            std::memcpy(&size, _heard.data() + at, sizeof size);
            at += sizeof size;
            if (at + size > _heard.size())
                break; // cut off by the kill
            saves.emplace_back(_heard, at, size);
            at += size;
        }
        return saves;
    }

    /// The moment the player starts, and the write end that it keeps.
    void BecomePlayer() { close(std::exchange(_pipe[0], -1)); }

private:
    static void Require(bool holds) {
        if (!holds)
            throw std::system_error(errno, std::generic_category(), "the witness's pipe");
    }
    void Send(const void* bytes, std::size_t size) {
        Require(write(_pipe[1], bytes, size) == static_cast<ssize_t>(size));
    }
    /// Whether the pipe is still open.
    bool Drain(bool untilClosed) {
        std::array<char, 65536> block{};
        do {
            const ssize_t count = read(_pipe[0], block.data(), block.size());
            if (count <= 0)
                return false;
            _heard.append(block.data(), static_cast<std::size_t>(count));
        } while (untilClosed);
        return true;
    }

    int _pipe[2] = {-1, -1};
    std::string _last;
    std::string _heard;
};

/// Plays at random until killed. Never returns.
[[noreturn]] void PlayUntilKilled(GameDriver& game, SaveWitness& witness, std::uint64_t seed) {
    witness.BecomePlayer();
    try {
        game.Start();
        RandomPlayer player(game, seed);
        const fs::path save = game.Folders.Files() / "state.json";
        for (;;) {
            player.Act();
            witness.Look(save);
        }
    } catch (...) {
        _exit(3);
    }
}

TEST(KillTest, TheGameStartsAgainWithTheLastSaveThatWasFinished) {
    for (int round = 0; round < 3 * FaultRounds(); ++round) {
        const auto seed = static_cast<std::uint64_t>(round) + 77;
        std::mt19937_64 random(seed);
        GameDriver game({.Seed = seed});
        SaveWitness witness;
        const pid_t player = fork();
        ASSERT_GE(player, 0);
        if (player == 0)
            PlayUntilKilled(game, witness, seed);

        const auto lifetime = std::chrono::milliseconds(std::uniform_int_distribution(300, 4000)(random));
        witness.Listen(lifetime);
        kill(player, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(player, &status, 0), player);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the player stopped by itself, with " << WEXITSTATUS(status);
        const std::vector<std::string> saves = witness.Saves();

        // The save on the disk is whole: the last one seen, or one finished after the last look, which may well
        // hold what an older one did. It is there once any was seen.
        const fs::path file = game.Folders.Files() / "state.json";
        const std::string trace =
            fmt::format("seed {}, killed after {} ms, {} saves seen", seed, lifetime.count(), saves.size());
        std::string onDisk;
        if (fs::exists(file))
            onDisk = ReadFile(file);
        else
            ASSERT_THAT(saves, IsEmpty()) << trace;
        if (!onDisk.empty())
            EXPECT_NO_THROW(ParseUserData(onDisk, "the save")) << trace;

        game.Start();
        EXPECT_THAT(game.Errors(), IsEmpty()) << trace;
        for (const fs::directory_entry& entry : fs::directory_iterator(game.Folders.Files()))
            EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos) << trace;
        if (!onDisk.empty()) {
            const auto before = ParseUserData(onDisk, "the save");
            EXPECT_EQ(game.User().MaxCompletedLevel, before->MaxCompletedLevel) << trace;
            EXPECT_EQ(ToJson(game.User().UserCurrencyData), ToJson(before->UserCurrencyData)) << trace;
            EXPECT_EQ(game.User().CompletedTutorials, before->CompletedTutorials) << trace;
        }
        game.Quit();
    }
}

TEST(KillTest, TheLogKeepsTheLinesWrittenBeforeAKillOrACrash) {
    using namespace std::chrono_literals;
    struct Case {
        const char* End;
        std::chrono::microseconds Delay; // from the line to the kill
        void (*Die)();
    };
    // The kill comes well after the line; the crash comes before the file's writer would have come to it.
    const Case cases[] = {
        {"killed a little more than a second later", 1200ms,
         [] {
             for (;;)
                 pause();
         }},
        {"terminated at once", 300ms, [] { std::terminate(); }},
    };
    for (const Case& end : cases) {
        const TempFolder folder;
        KillAfter(end.Delay, [&](int started) {
            try {
                GameDriver game;
                game.Start();
                const LogSession log({.File = folder / "game.log", .ErrorsToStderr = false, .WritesOnCrash = true});
                Log::Info("The last line before the end");
                const char byte = 1;
                if (write(started, &byte, 1) == 1)
                    end.Die();
            } catch (...) {
            }
            _exit(3);
        });
        ASSERT_TRUE(fs::exists(folder / "game.log")) << end.End;
        EXPECT_THAT(ReadFile(folder / "game.log"), testing::HasSubstr("Info: The last line before the end\n"))
            << end.End;
    }
}

} // namespace
} // namespace Ember

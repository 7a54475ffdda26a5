#include "Core/User/UserData.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Json.h"
#include "Support/FaultRounds.h"
#include "Support/GameDriver.h"
#include "Support/KillMidway.h"
#include "Support/LogKeepers.h"
#include "Support/RandomPlayer.h"

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <map>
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

/// Every line that the log took, as the process that logged saw it, in memory that outlives that process. A listener
/// hears a line once it is handed over, so each one recorded is one whose logging call returned.
class HandedLines {
public:
    HandedLines() {
        void* const memory = mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::system_error(errno, std::generic_category(), "shared memory");
        _used = new (memory) std::atomic<std::size_t>(0);
        _text = static_cast<char*>(memory) + sizeof(*_used);
    }
    ~HandedLines() { munmap(_used, Size); }
    HandedLines(const HandedLines&) = delete;
    HandedLines& operator=(const HandedLines&) = delete;

    /// In the process that logs: records every line from now on, as the file has it after its stamp.
    LogListener Listen() const {
        return LogListener([this](const LogEntry& entry) {
            const std::string origin = entry.Kind >= LogKind::Error
                                           ? fmt::format(" ({}:{})", entry.Where.file_name(), entry.Where.line())
                                           : "";
            const std::string line = fmt::format("{}: {}{}\n", entry.Kind, entry.Text, origin);
            const std::size_t used = _used->load();
            if (used + line.size() + 1 > Size - sizeof(*_used))
                return;
            std::memcpy(_text + used, line.c_str(), line.size() + 1);
            _used->store(used + line.size() + 1);
        });
    }

    /// Once that process is gone: the lines, oldest first.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (std::size_t at = 0; at < _used->load(); at += lines.back().size() + 1)
            lines.emplace_back(_text + at);
        return lines;
    }

private:
    static constexpr std::size_t Size = std::size_t{32} << 20;
    std::atomic<std::size_t>* _used = nullptr;
    char* _text = nullptr;
};

/// Each handed line that the file lacks, whole and with its end, as often as it was handed.
std::vector<std::string> Lacking(const std::vector<std::string>& handed, const std::string& log) {
    std::map<std::string, int> counts;
    for (const std::string& line : handed)
        ++counts[line];
    std::vector<std::string> lacking;
    for (const auto& [line, count] : counts) {
        int found = 0;
        for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + line.size()))
            found += at >= 24 && (at == 24 || log[at - 25] == '\n') ? 1 : 0;
        if (found < count)
            lacking.push_back(line);
    }
    return lacking;
}

TEST(KillTest, EveryLineWhoseLoggingCallReturnedIsInTheLogAfterAKillOrACrash) {
    using namespace std::chrono_literals;
    struct Case {
        const char* End;
        DriverOptions Options;
        int Rounds;
        void (*Play)(GameDriver& game, int started, int round);
        std::chrono::milliseconds (*Delay)(int round); // from the start to the kill
    };
    const Case cases[] = {
        {"killed at a random moment of play",
         {},
         2 * FaultRounds(),
         [](GameDriver& game, int started, int round) {
             // Counted from the end of the start, however long a busy machine makes it.
             game.Start();
             const char byte = 1;
             if (write(started, &byte, 1) != 1)
                 _exit(4);
             RandomPlayer player(game, static_cast<std::uint64_t>(round) + 11);
             for (;;)
                 player.Act();
         },
         [](int round) { return std::chrono::milliseconds(std::mt19937(round)() % 3000 + 300); }},
        // The page opener's line is the last before the kill.
        {"killed 50 ms after a tap on the consent window's privacy link",
         {.SkipConsent = false, .BlankScenes = true},
         2 * FaultRounds(),
         [](GameDriver& game, int started, int) {
             game.Launch();
             game.WaitFor("AcceptPolicy");
             game.Tap("PrivacyButton");
             const char byte = 1;
             if (write(started, &byte, 1) == 1)
                 for (;;)
                     pause();
         },
         [](int) { return 50ms; }},
        {"terminated at once",
         {},
         1,
         [](GameDriver& game, int started, int) {
             game.Start();
             Log::Info("The last line before the end");
             const char byte = 1;
             if (write(started, &byte, 1) == 1)
                 std::terminate();
         },
         [](int) { return 300ms; }},
    };
    for (const Case& end : cases) {
        for (int round = 0; round < end.Rounds; ++round) {
            const TempFolder folder;
            const HandedLines handed;
            KillAfter(end.Delay(round), [&](int started) {
                try {
                    GameDriver game(end.Options);
                    const LogSession log({.File = folder / "game.log", .ErrorsToStderr = false, .WritesOnCrash = true});
                    const LogListener listening = handed.Listen();
                    end.Play(game, started, round);
                } catch (...) {
                }
                _exit(3);
            });
            const std::string trace = fmt::format("{}, round {}", end.End, round);
            const auto killed = std::chrono::steady_clock::now();
            ASSERT_TRUE(AwaitLogKeepers(folder / "game.log", 10s)) << trace;
            RecordProperty(fmt::format("ms_to_keeper_end_{}_{}", &end - cases, round),
                           static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                std::chrono::steady_clock::now() - killed)
                                                .count()));
            const std::string log = ReadFile(folder / "game.log");
            const std::vector<std::string> lines = handed.Lines();
            EXPECT_THAT(lines, testing::Not(IsEmpty())) << trace;
            EXPECT_THAT(Lacking(lines, log), IsEmpty()) << trace;
            EXPECT_TRUE(log.empty() || log.back() == '\n') << trace;
        }
    }
}

} // namespace
} // namespace Ember

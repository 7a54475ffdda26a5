#include "Engine/Data/Files.h"
#include "Support/BuiltProgram.h"
#include "Support/FaultRounds.h"
#include "Support/GameOnATerminal.h"
#include "Support/LogKeepers.h"
#include "Support/TempFolder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <list>
#include <optional>
#include <thread>

namespace Ember {
namespace {

using namespace std::chrono_literals;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::MatchesRegex;
using Clock = std::chrono::steady_clock;

/// The line that a signal that ended the game leaves, as a pattern for the end of the text. It comes after every line
/// of the thread that took the signal; the game's other threads may still hand over a whole line or two while the
/// process ends, which then follow it.
std::string EndsOnSignal(std::string_view signal) {
    std::string name(signal.substr(0, signal.find(' ')));
    std::string description(signal.substr(signal.find(' ') + 2));
    description.pop_back();
    return fmt::format("\n{}({}[^\n]*\n)*$", SignalLinePattern(name, description), StampPattern);
}

TEST(ProgramLogTest, CtrlBackslashAndAHangUpEndTheGameAndItsLogKeepsItsLines) {
    struct Case {
        const char* Name;
        void (*End)(GameOnATerminal&);
        int Signal;
        const char* SignalName;
    };
    const Case cases[] = {
        {"Ctrl-\\", [](GameOnATerminal& game) { game.Type("\x1c"); }, SIGQUIT, "SIGQUIT (Quit)"},
        {"a hang-up", [](GameOnATerminal& game) { game.Close(); }, SIGHUP, "SIGHUP (Hangup)"},
    };
    for (const Case& end : cases) {
        const TempFolder folder;
        GameOnATerminal game(folder.Path());
        ASSERT_TRUE(HasSavedWithin(folder.Path())) << end.Name << "\n" << game.ErrorOutput();

        end.End(game);
        const std::optional<int> status = game.End(3s);
        if (!status) {
            ADD_FAILURE() << "the game plays on after " << end.Name;
            continue;
        }
        EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == end.Signal) << end.Name << ": " << *status;
        const std::string log = KeptLogFile(folder / "game.log");
        EXPECT_THAT(log, HasSubstr("Info: [IUserController] user logger created\n")) << end.Name;
        EXPECT_THAT(log, ContainsRegex(EndsOnSignal(end.SignalName))) << end.Name;
    }
}

/// Whether the sanitiser that the game is built with has a handler of its own for the signal, which the game's hands it
/// on to, and which tells of it and exits.
constexpr bool IsReportedBySanitiser([[maybe_unused]] int signal) {
#if __has_feature(address_sanitizer)
    return signal == SIGSEGV || signal == SIGBUS || signal == SIGFPE;
#else
    return false;
#endif
}

TEST(ProgramLogTest, EverySignalThatEndsTheGameLeavesItsLinesAndALastLineThatNamesIt) {
    struct Case {
        int Signal;
        const char* Name;
    };
    // All that end the game, but the hang-up above.
    const Case cases[] = {
        {SIGUSR1, "SIGUSR1 (User defined signal 1)"},
        {SIGUSR2, "SIGUSR2 (User defined signal 2)"},
        {SIGALRM, "SIGALRM (Alarm clock)"},
        {SIGVTALRM, "SIGVTALRM (Virtual timer expired)"},
        {SIGPROF, "SIGPROF (Profiling timer expired)"},
        {SIGXCPU, "SIGXCPU (CPU time limit exceeded)"},
        {SIGSYS, "SIGSYS (Bad system call)"},
        {SIGTRAP, "SIGTRAP (Trace/breakpoint trap)"},
        {SIGQUIT, "SIGQUIT (Quit)"},
        {SIGIO, "SIGPOLL (I/O possible)"},
        {SIGPWR, "SIGPWR (Power failure)"},
        {SIGSTKFLT, "SIGSTKFLT (Stack fault)"},
        {SIGSEGV, "SIGSEGV (Segmentation fault)"},
        {SIGBUS, "SIGBUS (Bus error)"},
        {SIGFPE, "SIGFPE (Floating point exception)"},
        {SIGILL, "SIGILL (Illegal instruction)"},
        {SIGABRT, "SIGABRT (Aborted)"},
    };
    // Side by side, as each game spends most of its time starting.
    std::vector<TempFolder> folders(std::size(cases));
    std::vector<std::unique_ptr<GameOnATerminal>> games;
    for (const TempFolder& folder : folders)
        games.push_back(std::make_unique<GameOnATerminal>(folder.Path()));
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        // Once the save has gone through, which its last line tells.
        ASSERT_TRUE(LogReaches(folders[index] / "game.log", "Info: [IUserController] saving end from queue\n"))
            << cases[index].Name << "\n"
            << games[index]->ErrorOutput();
        games[index]->Send(cases[index].Signal);
    }
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const Case& end = cases[index];
        const std::optional<int> status = games[index]->End(5s);
        if (!status) {
            ADD_FAILURE() << "the game plays on after " << end.Name;
            continue;
        }
        if (IsReportedBySanitiser(end.Signal)) {
            EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << end.Name << ": " << *status;
            EXPECT_THAT(games[index]->ErrorOutput(), HasSubstr("ERROR: AddressSanitizer: ")) << end.Name;
        } else {
            EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == end.Signal) << end.Name << ": " << *status;
        }
        const std::string log = KeptLogFile(folders[index] / "game.log");
        EXPECT_THAT(log, HasSubstr("Info: [IUserController] saving end from queue\n")) << end.Name;
        EXPECT_THAT(log, ContainsRegex(EndsOnSignal(end.Name))) << end.Name;
    }
}

/// A way to end a game under a file-size limit.
struct LimitedEnding {
    const char* Name;
    void (*End)(GameOnATerminal&);
    int Signal; // 0: a quit, with exit 0
    const char* SignalName;
};

/// A game under a file-size limit of `Largest` bytes, to be ended one way.
struct LimitedGame {
    std::string Name;
    const LimitedEnding& End;
    rlim_t Largest;
    TempFolder Folder;
    std::optional<GameOnATerminal> Game;
};

/// Ends each game once it has saved, or failed to, and checks its log.
void EndEach(std::list<LimitedGame>& games) {
    for (LimitedGame& each : games) {
        GameOnATerminal& game = *each.Game;
        // A limit less than a save fails the save, and the game plays on.
        const auto hasSavedOrFailed = [&] {
            return each.Largest == 4096 ? game.ErrorOutput().find("temp.json: File too large") != std::string::npos
                                        : std::filesystem::exists(each.Folder / "files/state.json");
        };
        std::optional<int> status;
        for (const auto deadline = Clock::now() + 120s; !hasSavedOrFailed() && Clock::now() < deadline;) {
            if ((status = game.End(20ms)))
                break;
        }
        ASSERT_FALSE(status) << each.Name << ": the game ends before it is told to: " << *status << game.ErrorOutput();
        ASSERT_TRUE(hasSavedOrFailed()) << each.Name << "\n" << game.ErrorOutput();
        each.End.End(game);
    }
    for (LimitedGame& each : games) {
        const LimitedEnding& end = each.End;
        const std::string& name = each.Name;
        const std::optional<int> status = each.Game->End(30s);
        ASSERT_TRUE(status) << name << ": the game plays on";
        if (IsReportedBySanitiser(end.Signal))
            EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << name << ": " << *status;
        else
            EXPECT_TRUE(end.Signal == 0 ? WIFEXITED(*status) && WEXITSTATUS(*status) == 0
                                        : WIFSIGNALED(*status) && WTERMSIG(*status) == end.Signal)
                << name << ": " << *status;
        const std::string log = KeptLogFile(each.Folder / "game.log");
        EXPECT_LE(log.size(), each.Largest) << name;
        EXPECT_TRUE(IsInWholeLines(log)) << name << ":\n" << log;
        if (std::filesystem::exists(each.Folder / "game.1.log"))
            EXPECT_TRUE(IsInWholeLines(ReadFile(each.Folder / "game.1.log"))) << name;
        // The last line, or the note that lines are missing.
        const std::string last =
            end.Signal == 0 ? "Info: \\[CoreApplication\\] Application Quit\n$" : EndsOnSignal(end.SignalName);
        EXPECT_THAT(log, testing::AnyOf(ContainsRegex(last), ContainsRegex("missing[^\n]*\n$"))) << name << ":\n"
                                                                                                 << log;
        if (each.Largest == 4096)
            EXPECT_THAT(each.Game->ErrorOutput(), HasSubstr("temp.json: File too large")) << name;
    }
}

TEST(ProgramLogTest, UnderAFileSizeLimitHeldThroughTheEndTheGameEndsAsAskedWithItsLogInWholeLines) {
    const LimitedEnding endings[] = {
        {"a termination", [](GameOnATerminal& game) { game.Send(SIGTERM); }, 0, ""},
        {"its terminal closed", [](GameOnATerminal& game) { game.Close(); }, SIGHUP, "SIGHUP (Hangup)"},
        {"a hang-up", [](GameOnATerminal& game) { game.Send(SIGHUP); }, SIGHUP, "SIGHUP (Hangup)"},
        {"Ctrl-\\", [](GameOnATerminal& game) { game.Send(SIGQUIT); }, SIGQUIT, "SIGQUIT (Quit)"},
        {"a crash", [](GameOnATerminal& game) { game.Send(SIGSEGV); }, SIGSEGV, "SIGSEGV (Segmentation fault)"},
    };
    // Less than the log's lines at the start and than a save; and more than both. Side by side, as each game spends
    // most of its time starting.
    for (int round = 0; round < FaultRounds(); ++round) {
        std::list<LimitedGame> games;
        for (const rlim_t largest : {rlim_t{4096}, rlim_t{65536}}) {
            for (const LimitedEnding& end : endings) {
                LimitedGame& next = games.emplace_back(
                    fmt::format("{} under a limit of {} bytes, round {}", end.Name, largest, round), end, largest);
                next.Game.emplace(next.Folder.Path(), GameStart{.LargestFile = largest});
            }
        }
        EndEach(games);
    }
}

TEST(ProgramLogTest, ALogWhoseReaderHasGoneEndsNothing) {
    // The log is a named pipe, read until the game has saved, as by a program that follows the log and then stops.
    const TempFolder folder;
    const std::filesystem::path logFile = folder / "game.log";
    ASSERT_EQ(mkfifo(logFile.c_str(), 0600), 0);
    const int reading = open(logFile.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reading, 0);
    std::atomic<bool> mustStop = false;
    std::string text;
    std::jthread reader([&] {
        std::array<char, 65536> block{};
        while (!mustStop) {
            const ssize_t count = read(reading, block.data(), block.size());
            if (count > 0)
                text.append(block.data(), static_cast<std::size_t>(count));
            else
                std::this_thread::sleep_for(5ms);
        }
        close(reading);
    });
    GameOnATerminal game(folder.Path());
    ASSERT_TRUE(HasSavedWithin(folder.Path())) << game.ErrorOutput();
    mustStop = true;
    reader.join();
    EXPECT_THAT(text, HasSubstr("Info: [IUserController] user logger created\n"));

    game.Send(SIGTERM);
    const std::optional<int> status = game.End(10s);
    ASSERT_TRUE(status) << "the game plays on after SIGTERM";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << *status << "\n" << game.ErrorOutput();
}

TEST(ProgramLogTest, AStartRefusedOnceTheLogIsOpenLeavesItsReasonThere) {
    struct Case {
        const char* Name;
        const char* VideoDriver;
        const char* Reason;
    };
    // With no driver named and no display, SDL would settle on its offscreen driver and play on unseen. Nor is there a
    // runtime folder, as under `env -i`: the system's Wayland library would print that it lacks one, did SDL look.
    const std::array cases{
        Case{"a driver that does not exist", "no-such-display", "Cannot reach the display[^\n]*"},
        Case{"no display at all", "",
             "Cannot reach the display: there is no display to show the game on \\(neither DISPLAY nor "
             "WAYLAND_DISPLAY is set\\)"},
    };
    for (const Case& start : cases) {
        const TempFolder folder;
        GameOnATerminal game(folder.Path(), {.VideoDriver = start.VideoDriver});
        const std::optional<int> status = game.End(60s);
        ASSERT_TRUE(status) << start.Name << ": the game plays on";
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << start.Name << ": " << *status;
        EXPECT_THAT(game.ErrorOutput(), testing::MatchesRegex(fmt::format("emberhollow: {}\n", start.Reason)))
            << start.Name;
        EXPECT_THAT(KeptLogFile(folder / "game.log"), testing::ContainsRegex(fmt::format("Error: {}", start.Reason)))
            << start.Name;
        EXPECT_FALSE(std::filesystem::exists(folder / "files/state.json")) << start.Name;
    }
}

} // namespace
} // namespace Ember

#include "Engine/Base/Log.h"
#include "Engine/Base/LogFile.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Data/Files.h"
#include "Support/StalledReader.h"
#include "Support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <functional>
#include <limits>
#include <regex>
#include <thread>

namespace Ember {
namespace {

using namespace std::chrono_literals;
using testing::MatchesRegex;

constexpr const char* Stamp = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} ";

/// Runs `work` in a child process, which ends when it returns, and gives the child's wait status.
template <class Work>
int InChild(Work&& work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    int status = -1;
    waitpid(child, &status, 0);
    return status;
}

/// Calls itself until the stack runs out.
std::size_t Deepen(std::size_t depth) {
    volatile char frame[256] = {};
    frame[depth % sizeof frame] = 1;
    // Read after the call, so that the call cannot become a jump.
    return depth == std::numeric_limits<std::size_t>::max() ? 0 : Deepen(depth + 1) + frame[0];
}

TEST(CrashLog, TheLastLinesReachTheFileWhenAThreadRunsOutOfStack) {
    for (const bool inWorker : {false, true}) {
        const TempFolder folder;
        const int status = InChild([&] {
            // A sanitiser's report of the overflow is no part of the test.
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
            const LogSession log({.File = folder / "game.log", .ErrorsToStderr = false, .WritesOnCrash = true});
            for (int line = 0; line < 100; ++line)
                Log::Info("line {} before the overflow", line);
            if (!inWorker) {
                Deepen(0);
                return;
            }
            Scheduler scheduler;
            const Task<> overflow = scheduler.RunOnWorker([] { Deepen(0); });
            for (;;)
                pause();
        });
        const char* where = inWorker ? "in a worker" : "on the main thread";
        EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << where;
        ASSERT_TRUE(std::filesystem::exists(folder / "game.log")) << where;
        EXPECT_THAT(ReadFile(folder / "game.log"), testing::EndsWith("Info: line 99 before the overflow\n")) << where;
    }
}

TEST(LogFileOnABadDisk, AWriteCutShortLeavesNoLineGluedToTheNext) {
    // A limit on the size of the files that a process writes cuts a write short, as a full disk does.
    const TempFolder folder;
    const int status = InChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit unlimited{};
        getrlimit(RLIMIT_FSIZE, &unlimited);
        LogFile file(folder / "game.log", std::size_t{1} << 20);
        file.Add("first line, whole.\n", /*isUrgent*/ true);
        const rlimit tight{.rlim_cur = 29, .rlim_max = unlimited.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        file.Add("second line, cut short.\n", true);
        file.Add("third line, refused.\n", true);
        setrlimit(RLIMIT_FSIZE, &unlimited);
        file.Add("fourth line, once there is room.\n", true);
    });
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_THAT(ReadFile(folder / "game.log"),
                MatchesRegex(fmt::format("first line, whole\\.\nsecond lin\n{}Warning: 2 lines are missing here: the "
                                         "log file could not take them\nfourth line, once there is room\\.\n",
                                         Stamp)));
}

TEST(LogFileOnABadDisk, AFileThatCannotBeOpenedAgainIsToldOfOnceAndTakenUpAgainWhenItCan) {
    // A folder that is gone takes the file with it, and the file cannot be made again after it moves aside.
    const TempFolder folder;
    const std::filesystem::path player = folder / "player";
    std::filesystem::create_directories(player);
    testing::internal::CaptureStderr();
    {
        LogFile file(player / "game.log", 200);
        file.Add(fmt::format("one, which leaves no room for the next {}\n", std::string(150, '.')), /*isUrgent*/ true);
        std::filesystem::remove_all(player);
        for (const char* line : {"two, lost.\n", "three, lost.\n", "four, lost.\n"})
            file.Add(line, true);
        std::filesystem::create_directories(player);
        file.Add("five, in a file of its own.\n", true);
    }
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_THAT(told, MatchesRegex("The log file [^\n]*game.log cannot be opened again after it was moved aside: No "
                                   "such file or directory. Its lines are lost until it can be.\n"));
    EXPECT_THAT(ReadFile(player / "game.log"),
                MatchesRegex(fmt::format("{}Warning: 3 lines are missing here: the log file could not take them\n"
                                         "five, in a file of its own\\.\n",
                                         Stamp)));
}

/// Takes from this thread, and the threads that it starts, the power to write where the folder's permissions forbid it,
/// which root has.
void KeepToPermissions() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, 2> capabilities{};
    if (syscall(SYS_capget, &header, capabilities.data()) != 0)
        return;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        capabilities[capability / 32].effective &= ~(1U << (capability % 32));
    syscall(SYS_capset, &header, capabilities.data());
}

TEST(LogFileOnABadDisk, AFileThatCannotBeMovedAsideKeepsItsLinesSaysSoOnceAndMovesWhenItCan) {
    struct Case {
        const char* Name;
        const char* Reason;
        bool (*Block)(const std::filesystem::path& folder); // false: the block does not bite here
        void (*Unblock)(const std::filesystem::path& folder);
    };
    const Case cases[] = {
        {"a folder named game.1.log in the way", "Is a directory",
         [](const std::filesystem::path& folder) {
             std::filesystem::create_directories(folder / "game.1.log" / "inside");
             return true;
         },
         [](const std::filesystem::path& folder) { std::filesystem::remove_all(folder / "game.1.log"); }},
        {"a folder that is not writable", "Permission denied",
         [](const std::filesystem::path& folder) {
             std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                          std::filesystem::perm_options::remove);
             KeepToPermissions();
             return open((folder / "probe").c_str(), O_WRONLY | O_CREAT, 0600) < 0;
         },
         [](const std::filesystem::path& folder) {
             std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                          std::filesystem::perm_options::add);
         }},
    };
    constexpr int Lines = 20;
    const std::regex line("line ([0-9]{2}) \\.{40}");
    const std::regex missing(std::string(Stamp) + "Warning: ([0-9]+) lines are missing here: the log file could not "
                                                  "take them");
    for (const Case& blocked : cases) {
        const TempFolder folder;
        const std::filesystem::path player = folder / "player";
        std::filesystem::create_directories(player);
        const std::string toldText =
            fmt::format("The log file [^\n]*game.log cannot be moved aside to [^\n]*game.1.log: "
                        "{}. It keeps its lines, goes on to twice its 400 bytes, and is moved "
                        "aside as soon as it can be.",
                        blocked.Reason);
        const std::regex told(toldText);
        const int status = InChild([&] {
            dup2(open((folder / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
            // The file is there before its folder is closed to writing, and the folder is closed before the log
            // starts its writer, which starts with this thread's powers.
            WriteFile(player / "game.log", "");
            if (!blocked.Block(player))
                _exit(2);
            LogFile file(player / "game.log", 400);
            // Eight lines fill the file; the rest would go past it.
            for (int index = 0; index < Lines; ++index)
                file.Add(fmt::format("line {:02} {}\n", index, std::string(40, '.')), /*isUrgent*/ true);
            blocked.Unblock(player);
            file.Add(fmt::format("line {:02} {}\n", Lines, std::string(40, '.')), true);
        });
        // For the folder's removal, had the child not come so far.
        std::filesystem::permissions(player, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
            GTEST_SKIP() << blocked.Name << " does not keep this process from writing";
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << blocked.Name << ": " << status;

        const std::string stderrText = ReadFile(folder / "stderr");
        EXPECT_TRUE(std::regex_match(stderrText, std::regex(toldText + "\n"))) << blocked.Name << ": " << stderrText;
        ASSERT_TRUE(std::filesystem::is_regular_file(player / "game.1.log")) << blocked.Name;
        const std::string older = ReadFile(player / "game.1.log");
        EXPECT_LE(older.size(), 800U) << blocked.Name;
        // Every line is there and in its place, or told of as missing where the file was full.
        int next = 0;
        int warnings = 0;
        std::istringstream lines(older + ReadFile(player / "game.log"));
        for (std::string current; std::getline(lines, current);) {
            std::smatch match;
            if (std::regex_match(current, match, missing)) {
                next += std::stoi(match[1]);
            } else if (std::regex_search(current, told)) {
                EXPECT_EQ(next, 8) << blocked.Name << ": the first line that did not fit comes after the warning";
                ++warnings;
            } else {
                ASSERT_TRUE(std::regex_match(current, match, line)) << blocked.Name << ": " << current;
                ASSERT_EQ(std::stoi(match[1]), next++) << blocked.Name;
            }
        }
        EXPECT_EQ(next, Lines + 1) << blocked.Name;
        EXPECT_EQ(warnings, 1) << blocked.Name;
        EXPECT_THAT(older, testing::StartsWith("line 00 ")) << blocked.Name;
    }
}

TEST(LogFileThreads, AStalledWriteKeepsABoundedBacklogAndCountsWhatItDropped) {
    const TempFolder folder;
    const StalledReader reader(folder / "game.log");
    const std::string filler(90, '.');
    int added = 0;
    std::string text;
    std::jthread reading;
    {
        LogFile file(folder / "game.log", std::numeric_limits<std::size_t>::max());
        const auto add = [&] { file.Add(fmt::format("line {:07} {}\n", added++, filler), /*isUrgent*/ false); };
        // Half a backlog wakes the writer, which fills the pipe and waits.
        while (added * (filler.size() + 14) < LogFile::LargestBacklog / 2)
            add();
        for (const auto deadline = std::chrono::steady_clock::now() + 10s; !reader.IsFull();
             std::this_thread::sleep_for(1ms))
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        while (added * (filler.size() + 14) < 4 * LogFile::LargestBacklog)
            add();
        reading = reader.ReadToTheEnd(text);
    }
    reading.join();

    // Every line that came is whole and in its place, and where lines are missing, one line says how many.
    const std::regex line("line ([0-9]{7}) \\.{90}");
    const std::regex missing(std::string(Stamp) + "Warning: ([0-9]+) lines are missing here: the log file could not "
                                                  "take them");
    int next = 0;
    int told = 0;
    int written = 0;
    std::istringstream lines(text);
    for (std::string current; std::getline(lines, current);) {
        std::smatch match;
        if (std::regex_match(current, match, missing)) {
            told += std::stoi(match[1]);
            next += std::stoi(match[1]);
        } else {
            ASSERT_TRUE(std::regex_match(current, match, line)) << current;
            ASSERT_EQ(std::stoi(match[1]), next) << "after " << told << " were told of";
            ++next;
            ++written;
        }
    }
    EXPECT_EQ(next, added);
    EXPECT_GT(told, added / 2);
    EXPECT_LT(written * (filler.size() + 14), 3 * LogFile::LargestBacklog);
}

/// How long `action` took. One that a hung disk holds up for more than 3 s is freed by reading the pipe, so that a
/// test of a bound fails rather than hangs.
std::chrono::milliseconds TimeOnAHungDisk(const std::function<void()>& action, const StalledReader& reader,
                                          std::string& text, std::jthread& reading) {
    using Clock = std::chrono::steady_clock;
    std::atomic<bool> isDone = false;
    const Clock::time_point start = Clock::now();
    Clock::time_point end = start;
    std::jthread acting([&] {
        action();
        end = Clock::now();
        isDone = true;
    });
    for (const auto deadline = start + 3s; !isDone && Clock::now() < deadline;)
        std::this_thread::sleep_for(1ms);
    if (!isDone && !reading.joinable())
        reading = reader.ReadToTheEnd(text);
    acting.join();
    return std::chrono::duration_cast<std::chrono::milliseconds>(end - start);
}

// A disk hangs in one of two ways: a pipe or a socket that takes no more, where a write that must not wait can give up,
// and a regular file on a network folder that stops answering, where the system holds the write up until it answers.
constexpr std::array HungDisks{"a pipe that nobody reads", "a write that the system holds up"};

TEST(LogFileThreads, AnErrorWaitsForAHungDiskOnlySoLongAndReachesTheFileOnceItTakesLinesAgain) {
    for (const std::string_view disk : HungDisks) {
        const TempFolder folder;
        const StalledReader reader(folder / "game.log");
        reader.Fill();
        std::string text;
        std::jthread reading;
        std::chrono::milliseconds first{};
        std::chrono::milliseconds second{};
        {
            LogFile file(folder / "game.log", std::numeric_limits<std::size_t>::max());
            if (disk == HungDisks[1])
                reader.HoldUpWrites();
            first = TimeOnAHungDisk([&] { file.Add("first error\n", /*isUrgent*/ true); }, reader, text, reading);
            second = TimeOnAHungDisk([&] { file.Add("second error\n", true); }, reader, text, reading);
            if (!reading.joinable())
                reading = reader.ReadToTheEnd(text);
        }
        reading.join();
        EXPECT_LT(first, LogFile::UrgentPatience + 150ms) << disk;
        // The disk is known to be hung: the next error waits for nothing.
        EXPECT_LT(second, LogFile::UrgentPatience / 2) << disk;
        EXPECT_THAT(text, testing::EndsWith("~\nfirst error\nsecond error\n")) << disk;
    }
}

TEST(LogFileThreads, OnAHungDiskTheLinesOfASignalAndTheCloseAreGivenUpInTime) {
    for (const std::string_view disk : HungDisks) {
        for (const bool isSignalled : {true, false}) {
            const std::string name = fmt::format("{}, {}", disk, isSignalled ? "a signal and the close" : "the close");
            const TempFolder folder;
            const StalledReader reader(folder / "game.log");
            reader.Fill();
            std::string text;
            std::jthread reading;
            auto file = std::make_unique<LogFile>(folder / "game.log", std::numeric_limits<std::size_t>::max());
            if (disk == HungDisks[1])
                reader.HoldUpWrites();
            // The writer comes round, takes the line and waits for the disk.
            file->Add("a line that the disk does not take\n", /*isUrgent*/ false);
            std::this_thread::sleep_for(LogFile::Delay + 500ms);
            if (isSignalled) {
                file->Add("a line for the signal\n", false);
                const std::chrono::milliseconds signal =
                    TimeOnAHungDisk([&] { file->WriteFromSignal(); }, reader, text, reading);
                EXPECT_LT(signal, LogFile::GiveUpAfter + 200ms) << name;
            }
            file->Add("a line for the end\n", false);
            testing::internal::CaptureStderr();
            const std::chrono::milliseconds close = TimeOnAHungDisk([&] { file.reset(); }, reader, text, reading);
            const std::string told = testing::internal::GetCapturedStderr();
            if (!reading.joinable())
                reading = reader.ReadToTheEnd(text);
            reading.join();

            EXPECT_LT(close, LogFile::GiveUpAfter + 300ms) << name;
            EXPECT_THAT(told, MatchesRegex(disk == HungDisks[0] ? "The log file [^\n]*game.log could not take its "
                                                                  "last [0-9]+ lines: they are lost.\n"
                                                                : "The log file [^\n]*game.log does not answer, and is "
                                                                  "not waited for: its last lines may be lost.\n"))
                << name;
        }
    }
}

} // namespace
} // namespace Ember

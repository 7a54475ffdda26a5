#include "Engine/Base/Log.h"
#include "Engine/Base/LogFile.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Data/Files.h"
#include "Support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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

/// A pipe that takes no more: the file's writer waits in its write as on a network folder that hangs.
class StalledReader {
public:
    explicit StalledReader(const std::filesystem::path& path) {
        if (mkfifo(path.c_str(), 0600) != 0 || (_descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK)) < 0)
            throw std::system_error(errno, std::generic_category(), path.string());
    }
    ~StalledReader() { close(_descriptor); }

    bool IsFull() const {
        int waiting = 0;
        return ioctl(_descriptor, FIONREAD, &waiting) == 0 && waiting >= fcntl(_descriptor, F_GETPIPE_SZ);
    }

    /// Reads on a thread of its own until the last writer has closed the pipe.
    std::jthread ReadToTheEnd(std::string& text) const {
        fcntl(_descriptor, F_SETFL, 0);
        return std::jthread([this, &text] {
            std::array<char, 65536> block{};
            for (ssize_t count = 0; (count = read(_descriptor, block.data(), block.size())) > 0;)
                text.append(block.data(), static_cast<std::size_t>(count));
        });
    }

private:
    int _descriptor = -1;
};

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

} // namespace
} // namespace Ember

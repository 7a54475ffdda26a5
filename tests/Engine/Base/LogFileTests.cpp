#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/LogFile.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Data/Files.h"
#include "Engine/Net/HttpTransferThread.h"
#include "Engine/Platform/DesktopFacilities.h"
#include "Support/SlowLogDisk.h"
#include "Support/StalledReader.h"
#include "Support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <limits>
#include <regex>
#include <set>
#include <thread>

namespace Ember {
namespace {

using namespace std::chrono_literals;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::MatchesRegex;

constexpr const char* Stamp = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} ";

/// Runs `work` in a child process, which ends when it returns, and gives the child's wait status. A child that hangs
/// is killed after `patience`, a minute unless told.
template <class Work>
int InChild(Work&& work, std::chrono::seconds patience = 60s) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    int status = -1;
    for (const auto deadline = std::chrono::steady_clock::now() + patience; waitpid(child, &status, WNOHANG) == 0;
         std::this_thread::sleep_for(5ms)) {
        if (std::chrono::steady_clock::now() > deadline)
            kill(child, SIGKILL);
    }
    return status;
}

/// Calls itself until the stack runs out.
std::size_t Deepen(std::size_t depth) {
    volatile char frame[256] = {};
    frame[depth % sizeof frame] = 1;
    // Read after the call, so that the call cannot become a jump.
    return depth == std::numeric_limits<std::size_t>::max() ? 0 : Deepen(depth + 1) + frame[0];
}

/// Long enough for any end to come; one that never comes fails the test rather than hangs it.
[[noreturn]] void WaitForTheEnd() {
    std::this_thread::sleep_for(30s);
    _exit(5);
}

/// The threads of this process.
std::set<pid_t> Threads() {
    std::set<pid_t> threads;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task"))
        threads.insert(std::stoi(entry.path().filename().string()));
    return threads;
}

/// Whether the thread is the crash log's watchdog, which no signal reaches.
bool IsTheWatchdog(pid_t thread) {
    std::ifstream file(fmt::format("/proc/self/task/{}/comm", thread));
    std::string name;
    std::getline(file, name);
    return name == "crash-watchdog";
}

/// The one thread that was not there before, of those that a signal may reach.
pid_t NewThread(const std::set<pid_t>& before) {
    std::vector<pid_t> started;
    std::ranges::set_difference(Threads(), before, std::back_inserter(started));
    std::erase_if(started, IsTheWatchdog);
    return started.size() == 1 ? started.front() : 0;
}

/// Has the thread run out of its own stack, in a handler that runs on it, once it is under way.
[[noreturn]] void OverflowOn(pid_t thread) {
    std::this_thread::sleep_for(100ms);
    struct sigaction deepen{};
    deepen.sa_handler = [](int) { Deepen(0); };
    sigaction(SIGRTMIN + 2, &deepen, nullptr);
    if (thread <= 0)
        _exit(4);
    tgkill(getpid(), thread, SIGRTMIN + 2);
    WaitForTheEnd();
}

/// The last line of a log that a signal ended, after the line before it.
std::string EndsOnSignal(const char* lineBefore, const char* name, const char* description) {
    return fmt::format("{}\n{}Error: The game ends on signal {} \\({}\\)\n$", lineBefore, Stamp, name, description);
}

TEST(CrashLog, TheLastLinesReachTheFileWhenAThreadRunsOutOfStack) {
    struct Place {
        const char* Name;
        void (*Overflow)(pid_t logWriter);
    };
    const Place places[] = {
        {"on the main thread", [](pid_t) { Deepen(0); }},
        {"in a worker",
         [](pid_t) {
             Scheduler scheduler;
             const Task<> overflow = scheduler.RunOnWorker([] { Deepen(0); });
             WaitForTheEnd();
         }},
        {"on the log's writer", [](pid_t logWriter) { OverflowOn(logWriter); }},
        {"on the HTTP thread",
         [](pid_t) {
             const std::set<pid_t> before = Threads();
             const HttpTransferThread transfers;
             OverflowOn(NewThread(before));
         }},
        {"on the sound device's thread, in the mixer",
         [](pid_t) {
             setenv("SDL_AUDIODRIVER", "dummy", /*overwrite*/ 1);
             const std::set<pid_t> before = Threads();
             AudioMixer mixer;
             const AudioOutput output(mixer);
             OverflowOn(output.HasDevice() ? NewThread(before) : 0);
         }},
    };
    for (const Place& place : places) {
        const TempFolder folder;
        const int status = InChild([&] {
            // A sanitiser's report of the overflow is no part of the test.
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
            const std::set<pid_t> before = Threads();
            const LogSession log({.File = folder / "game.log", .ErrorsToStderr = false, .WritesOnCrash = true});
            const pid_t logWriter = NewThread(before);
            for (int line = 0; line < 100; ++line)
                Log::Info("line {} before the overflow", line);
            place.Overflow(logWriter);
        });
        EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << place.Name;
        ASSERT_TRUE(std::filesystem::exists(folder / "game.log")) << place.Name;
        EXPECT_THAT(ReadFile(folder / "game.log"),
                    ContainsRegex(EndsOnSignal("Info: line 99 before the overflow", "SIGSEGV", "Segmentation fault")))
            << place.Name;
    }
}

TEST(CrashLogThreads, ThreadsThatFaultAtOnceKeepEveryLine) {
    // A page that no thread may touch, so that a fault is a fault to the sanitisers too.
    void* const forbidden = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(forbidden, MAP_FAILED);
    // Without the wait, most of these rounds lose every line; without the wait for the others, most lose a thread's
    // last line.
    for (const int threadCount : {2, 4}) {
        for (int round = 0; round < 20; ++round) {
            const TempFolder folder;
            const int status = InChild([&] {
                dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
                const LogSession log({.File = folder / "game.log", .ErrorsToStderr = false, .WritesOnCrash = true});
                for (int line = 0; line < 1000; ++line)
                    Log::Info("line {} before the faults", line);
                std::atomic<bool> go = false;
                std::vector<std::thread> threads;
                for (int thread = 0; thread < threadCount; ++thread) {
                    // Each on a place of its own, which is no race of theirs.
                    volatile char* const place = static_cast<char*>(forbidden) + thread * 64;
                    threads.emplace_back([&go, place, thread] {
                        while (!go.load())
                            ;
                        Log::Info("thread {} faults", thread);
                        *place = 1;
                    });
                }
                go = true;
                WaitForTheEnd();
            });
            EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
            const std::string log = ReadFile(folder / "game.log");
            EXPECT_THAT(log, ContainsRegex(EndsOnSignal("Info: thread [0-9] faults", "SIGSEGV", "Segmentation fault")))
                << threadCount << " threads, round " << round;
            // Each thread's last line, after the lines before it.
            for (int thread = 0; thread < threadCount; ++thread) {
                const std::size_t place = log.find(fmt::format("Info: thread {} faults\n", thread));
                EXPECT_NE(place, std::string::npos) << thread << " of " << threadCount << ", round " << round;
                EXPECT_LT(log.find("Info: line 999 before the faults\n"), place);
            }
        }
    }
    munmap(forbidden, 4096);
}

TEST(CrashLogThreads, SessionsThatEndWhileAnotherThreadLogsLeaveItAlone) {
    const TempFolder folder;
    std::atomic<bool> isDone = false;
    std::atomic<int> logged = 0;
    std::jthread logging([&] {
        for (; !isDone; ++logged)
            Log::Info("a line from another thread");
    });
    for (int session = 0; session < 20; ++session) {
        const LogSession log({.File = folder / fmt::format("game{}.log", session), .WritesOnCrash = true});
        for (const int before = logged; logged < before + 10;)
            std::this_thread::yield();
    }
    isDone = true;
    logging.join();
    for (int session = 0; session < 20; ++session)
        EXPECT_THAT(ReadFile(folder / fmt::format("game{}.log", session)), HasSubstr("a line from another thread\n"));
}

TEST(CrashLogThreads, ASignalOnAThreadThatIsAddingALineStillWritesTheLastLine) {
    // Long lines, so that a good part of the signals come while the thread holds the lines in memory.
    const std::string longLine(100'000, '.');
    for (int round = 0; round < 40; ++round) {
        const TempFolder folder;
        const int status = InChild([&] {
            signal(SIGQUIT, SIG_DFL); // whatever this test was started with
            const LogSession log({.File = folder / "game.log", .ErrorsToStderr = false, .WritesOnCrash = true});
            std::atomic<pid_t> logging = 0;
            std::thread([&] {
                logging = gettid();
                for (;;)
                    Log::Info("{}", longLine);
            }).detach();
            while (logging == 0)
                std::this_thread::sleep_for(1ms);
            std::this_thread::sleep_for(std::chrono::milliseconds(20 + round));
            tgkill(getpid(), logging, SIGQUIT);
            WaitForTheEnd();
        });
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGQUIT) << "round " << round << ": " << status;
        EXPECT_THAT(ReadFile(folder / "game.log"),
                    ContainsRegex(fmt::format("(^|\n){}Error: The game ends on signal SIGQUIT \\(Quit\\)\n$", Stamp)))
            << "round " << round;
    }
}

TEST(CrashLogThreads, ASecondSignalWaitsForTheLinesThatTheFirstIsWriting) {
    // As a terminal sends them when it is closed 20 ms after Ctrl-\, to a log on a disk that keeps only a pipe's
    // worth until it is read.
    const TempFolder folder;
    const StalledReader reader(folder / "game.log");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // As the terminal's game gets them, even if this test was started in the background, where they come ignored.
        signal(SIGQUIT, SIG_DFL);
        signal(SIGHUP, SIG_DFL);
        const LogSession log({.File = folder / "game.log", .ErrorsToStderr = false, .WritesOnCrash = true});
        // More than the pipe holds, and all of it still in memory when the signals come.
        for (int line = 0; line < 2000; ++line)
            Log::Info("line {} of those in memory {}", line, std::string(40, '.'));
        const char byte = 1;
        if (write(ready[1], &byte, 1) == 1)
            WaitForTheEnd();
        _exit(3);
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
    kill(child, SIGQUIT);
    std::this_thread::sleep_for(20ms);
    kill(child, SIGHUP);
    std::this_thread::sleep_for(50ms);
    std::string text;
    reader.ReadToTheEnd(text).join();
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGQUIT) << status;
    EXPECT_THAT(text, ContainsRegex(EndsOnSignal("Info: line 1999 of those in memory \\.{40}", "SIGQUIT", "Quit")));
    EXPECT_THAT(text, MatchesRegex(fmt::format("{}Info: line 0 of those in memory .*", Stamp)));
}

TEST(CrashLog, AWriteThatTheSystemHoldsUpForGoodStillEndsTheGameByItsSignalInTime) {
    // A regular file on a network folder that stops answering before the log's writer has met it: the handler's own
    // write is held up, and nothing on the file's side can cut it short.
    // The last real-time signal as a parent may leave it, which the game does not rely on.
    enum class Start { AtItsDefault, HeldBack, Ignored };
    for (const Start start : {Start::AtItsDefault, Start::HeldBack, Start::Ignored}) {
        const TempFolder folder;
        const StalledReader reader(folder / "game.log");
        reader.Fill();
        const auto begun = std::chrono::steady_clock::now();
        const int status = InChild(
            [&] {
                signal(SIGQUIT, SIG_DFL); // whatever this test was started with
                signal(SIGRTMAX, start == Start::Ignored ? SIG_IGN : SIG_DFL);
                sigset_t last;
                sigemptyset(&last);
                sigaddset(&last, SIGRTMAX);
                sigprocmask(start == Start::HeldBack ? SIG_BLOCK : SIG_UNBLOCK, &last, nullptr);
                const LogSession log({.File = folder / "game.log", .ErrorsToStderr = false, .WritesOnCrash = true});
                reader.HoldUpWrites();
                Log::Info("a line that the disk does not take");
                raise(SIGQUIT);
                _exit(3);
            },
            10s);
        const auto took = std::chrono::steady_clock::now() - begun;
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGQUIT) << static_cast<int>(start) << ": " << status;
        EXPECT_LT(took, 3s) << static_cast<int>(start);
    }
}

TEST(CrashLog, APipeWithoutAReaderEndsNothingAndASignalThatTheProgramHandlesStaysItsOwn) {
    const TempFolder folder;
    const int status = InChild([&] {
        static std::atomic<int> profiled = 0;
        signal(SIGPIPE, SIG_DFL); // whatever this test was started with
        signal(SIGUSR1, SIG_IGN);
        signal(SIGPROF, [](int) { ++profiled; });
        {
            const LogSession log({.File = folder / "game.log", .ErrorsToStderr = false, .WritesOnCrash = true});
            Log::Info("the session is under way");
            int ends[2];
            if (pipe(ends) != 0 || close(ends[0]) != 0)
                _exit(4);
            if (write(ends[1], "x", 1) != -1 || errno != EPIPE)
                _exit(5);
            raise(SIGUSR1);
            raise(SIGPROF);
            if (profiled != 1)
                _exit(6);
        }
        struct sigaction pipeAfter{};
        sigaction(SIGPIPE, nullptr, &pipeAfter);
        _exit(pipeAfter.sa_handler == SIG_DFL ? 0 : 7);
    });
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_THAT(ReadFile(folder / "game.log"), MatchesRegex(fmt::format("{}Info: the session is under way\n", Stamp)));
}

TEST(CrashLog, AProgramThatTheGameStartsBeginsWithNoSignalIgnoredOrHeldBack) {
    const TempFolder folder;
    WriteFile(folder / "xdg-open", "#!/bin/sh\ngrep -E '^Sig(Blk|Ign)' /proc/self/status > \"${0%/*}/status.part\"\n"
                                   "mv \"${0%/*}/status.part\" \"${0%/*}/status\"\n");
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);
    const int status = InChild([&] {
        // Whatever this test was started with.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int signal = 1; signal < NSIG; ++signal)
            std::signal(signal, SIG_DFL);
        setenv("PATH", (folder.Path().string() + ":/usr/bin:/bin").c_str(), /*overwrite*/ 1);
        const LogSession log({.File = folder / "game.log", .ErrorsToStderr = false, .WritesOnCrash = true});
        if (!DesktopLinkOpener().Open("https://example.org/"))
            _exit(2);
        for (int wait = 0; wait < 2000 && !std::filesystem::exists(folder / "status"); ++wait)
            std::this_thread::sleep_for(10ms);
    });
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    ASSERT_TRUE(std::filesystem::exists(folder / "status"));
    EXPECT_EQ(ReadFile(folder / "status"), "SigBlk:\t0000000000000000\nSigIgn:\t0000000000000000\n");
}

TEST(LogFileOnABadDisk, AWriteCutShortIsTakenBackAndToldOf) {
    // A limit on the size of the files that a process writes cuts a write short, as a full disk does.
    const TempFolder folder;
    const int status = InChild([&] {
        signal(SIGXFSZ, SIG_IGN);
        rlimit unlimited{};
        getrlimit(RLIMIT_FSIZE, &unlimited);
        LogFile file(folder / "game.log", std::size_t{1} << 20);
        file.Add("first line, whole.\n", /*isUrgent*/ true).Await();
        const rlimit tight{.rlim_cur = 29, .rlim_max = unlimited.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        file.Add("second line, cut short.\n", true).Await();
        file.Add("third line, refused.\n", true).Await();
        setrlimit(RLIMIT_FSIZE, &unlimited);
        file.Add("fourth line, once there is room.\n", true).Await();
    });
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_THAT(
        ReadFile(folder / "game.log"),
        MatchesRegex(fmt::format("first line, whole\\.\n{}Warning: 2 lines are missing here: the log file could "
                                 "not take them\nfourth line, once there is room\\.\n",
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
        file.Add(fmt::format("one, which leaves no room for the next {}\n", std::string(150, '.')), /*isUrgent*/ true)
            .Await();
        std::filesystem::remove_all(player);
        for (const char* line : {"two, lost.\n", "three, lost.\n", "four, lost.\n"})
            file.Add(line, true).Await();
        std::filesystem::create_directories(player);
        file.Add("five, in a file of its own.\n", true).Await();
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
        const std::regex dropping("The log file [^\n]*game.log is full and cannot be moved aside: the lines after "
                                  "this one are dropped until it can be\\.");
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
                file.Add(fmt::format("line {:02} {}\n", index, std::string(40, '.')), /*isUrgent*/ true).Await();
            blocked.Unblock(player);
            file.Add(fmt::format("line {:02} {}\n", Lines, std::string(40, '.')), true).Await();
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
        // Twice the limit, and the line that says that the lines after it are dropped.
        EXPECT_LE(older.size(), 800U + 200U) << blocked.Name;
        // Every line is there and in its place, or told of as missing where the file was full.
        int next = 0;
        int warnings = 0;
        int droppings = 0;
        std::istringstream lines(older + ReadFile(player / "game.log"));
        for (std::string current; std::getline(lines, current);) {
            std::smatch match;
            if (std::regex_match(current, match, missing)) {
                next += std::stoi(match[1]);
            } else if (std::regex_search(current, told)) {
                EXPECT_EQ(next, 8) << blocked.Name << ": the first line that did not fit comes after the warning";
                ++warnings;
            } else if (std::regex_search(current, dropping)) {
                ++droppings;
            } else {
                ASSERT_TRUE(std::regex_match(current, match, line)) << blocked.Name << ": " << current;
                ASSERT_EQ(std::stoi(match[1]), next++) << blocked.Name;
            }
        }
        EXPECT_EQ(next, Lines + 1) << blocked.Name;
        EXPECT_EQ(warnings, 1) << blocked.Name;
        EXPECT_EQ(droppings, 1) << blocked.Name;
        EXPECT_THAT(older, ContainsRegex("dropped until it can be\\.\n$")) << blocked.Name;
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
            first =
                TimeOnAHungDisk([&] { file.Add("first error\n", /*isUrgent*/ true).Await(); }, reader, text, reading);
            second = TimeOnAHungDisk([&] { file.Add("second error\n", true).Await(); }, reader, text, reading);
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
                    TimeOnAHungDisk([&] { file->WriteFromSignal({}); }, reader, text, reading);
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

TEST(LogFileThreads, OnASlowDiskAnErrorHoldsUpNoOtherThreadAndOnlyTheFirstWaits) {
    using Clock = std::chrono::steady_clock;
    const auto timed = [](auto&& action) {
        const Clock::time_point start = Clock::now();
        action();
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    };
    SlowLogDisk disk(LogFile::UrgentPatience + 100ms);
    std::chrono::milliseconds info{};
    std::vector<std::chrono::milliseconds> errors;
    {
        // Each error just after the disk has answered, so that its write takes longer than its patience.
        std::jthread erring([&] {
            for (int index = 0; index < 4; ++index) {
                for (const int before = disk.Answered(); disk.Answered() == before;)
                    std::this_thread::sleep_for(1ms);
                errors.push_back(timed([&] { Log::Error("error {}", index); }));
            }
        });
        // While the first error waits for the disk, a line on another thread.
        while (disk.Answered() == 0)
            std::this_thread::sleep_for(1ms);
        std::this_thread::sleep_for(LogFile::UrgentPatience / 4);
        info = timed([] { Log::Info("a line of another thread"); });
    }
    const std::string& text = disk.Close();

    EXPECT_LT(info, LogFile::UrgentPatience / 4);
    ASSERT_EQ(errors.size(), 4U);
    EXPECT_GE(errors[0], LogFile::UrgentPatience - 10ms);
    // The disk stays slow: the errors after the one that waited in vain do not wait.
    for (std::size_t index = 1; index < errors.size(); ++index)
        EXPECT_LT(errors[index], LogFile::UrgentPatience / 4) << "error " << index;
    for (const char* line : {"error 0", "a line of another thread", "error 3"})
        EXPECT_THAT(text, HasSubstr(line));
}

} // namespace
} // namespace Ember

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Base/Log.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Data/Files.h"
#include "Engine/Net/HttpTransferThread.h"
#include "Engine/Platform/DesktopFacilities.h"
#include "Support/FaultRounds.h"
#include "Support/HelperProgram.h"
#include "Support/InChild.h"
#include "Support/LogKeepers.h"
#include "Support/SignalMasks.h"
#include "Support/StalledReader.h"
#include "Support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <fstream>
#include <limits>
#include <list>
#include <regex>
#include <set>
#include <thread>

namespace Ember {
namespace {

using namespace std::chrono_literals;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::MatchesRegex;

/// Memory that a forked child shares with the test, which outlives the child.
template <class T>
class Shared {
public:
    Shared() : _value(new(Map()) T{}) {}
    ~Shared() { munmap(_value, sizeof(T)); }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;
    T& operator*() const { return *_value; }
    T* operator->() const { return _value; }

private:
    static void* Map() {
        void* const memory = mmap(nullptr, sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            throw std::system_error(errno, std::generic_category(), "shared memory");
        return memory;
    }
    T* _value;
};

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

/// The one thread that was not there before.
pid_t NewThread(const std::set<pid_t>& before) {
    std::vector<pid_t> started;
    std::ranges::set_difference(Threads(), before, std::back_inserter(started));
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

TEST(CrashLog, TheLastLinesReachTheFileWhenAThreadRunsOutOfStack) {
    struct Place {
        const char* Name;
        void (*Overflow)();
    };
    const Place places[] = {
        {"on the main thread", [] { Deepen(0); }},
        {"in a worker",
         [] {
             Scheduler scheduler;
             const Task<> overflow = scheduler.RunOnWorker([] { Deepen(0); });
             WaitForTheEnd();
         }},
        {"on the HTTP thread",
         [] {
             const std::set<pid_t> before = Threads();
             const HttpTransferThread transfers;
             OverflowOn(NewThread(before));
         }},
        {"on the sound device's thread, in the mixer",
         [] {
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
            const LogSession log({.File = folder / "game.log", .ErrorsToStderr = false, .WritesOnCrash = true});
            for (int line = 0; line < 100; ++line)
                Log::Info("line {} before the overflow", line);
            place.Overflow();
        });
        EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << place.Name;
        EXPECT_THAT(KeptLogFile(folder / "game.log"),
                    ContainsRegex(fmt::format("Info: line 99 before the overflow\n{}$",
                                              SignalLinePattern("SIGSEGV", "Segmentation fault"))))
            << place.Name;
    }
}

TEST(CrashLog, AFatalSignalNearTheFileSizeLimitLeavesTheLogInWholeLines) {
    struct Ending {
        int Signal;
        const char* Name;
        const char* Description;
    };
    const Ending endings[] = {
        {SIGHUP, "SIGHUP", "Hangup"}, {SIGQUIT, "SIGQUIT", "Quit"}, {SIGSEGV, "SIGSEGV", "Segmentation fault"}};
    constexpr rlim_t Largest = 4096;
    struct Ended {
        const Ending* End;
        int Early; // lines in the file before the last ones
        TempFolder Folder;
        pid_t Child = -1;
    };
    for (int round = 0; round < FaultRounds(); ++round) {
        // The file filled to a different depth each time, so that the last lines and the signal's own meet the limit
        // at any point of a line. Side by side, as each spends most of its time waiting.
        std::list<Ended> ends;
        for (const Ending& end : endings) {
            for (int early = 40; early < 80; early += 5)
                ends.emplace_back(&end, early);
        }
        for (Ended& ended : ends) {
            ended.Child = fork();
            ASSERT_GE(ended.Child, 0);
            if (ended.Child != 0)
                continue;
            dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
            signal(ended.End->Signal, SIG_DFL); // whatever this test was started with
            const rlimit limit{Largest, Largest};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                _exit(2);
            const LogSession log({.File = ended.Folder / "game.log", .ErrorsToStderr = false, .WritesOnCrash = true});
            const std::string filler(36, '.');
            for (int line = 0; line < ended.Early; ++line)
                Log::Info("early line {:03} {}", line, filler);
            // Long enough for the early lines to be in the file before the last ones, which the signal follows.
            std::this_thread::sleep_for(700ms);
            for (int line = 0; line < 30; ++line)
                Log::Info("late line {:03} {}", line, filler);
            raise(ended.End->Signal);
            _exit(3);
        }
        for (Ended& ended : ends) {
            int status = 0;
            ASSERT_EQ(waitpid(ended.Child, &status, 0), ended.Child);
            const std::string trace =
                fmt::format("{} after {} early lines, round {}", ended.End->Name, ended.Early, round);
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == ended.End->Signal) << trace << ": " << status;
            const std::string log = KeptLogFile(ended.Folder / "game.log");
            EXPECT_LE(log.size(), Largest) << trace;
            EXPECT_TRUE(IsInWholeLines(log)) << trace << ":\n" << log;
            // The signal's line, or the note that lines are missing.
            EXPECT_THAT(log,
                        testing::AnyOf(ContainsRegex(SignalLinePattern(ended.End->Name, ended.End->Description) + "$"),
                                       ContainsRegex("missing[^\n]*\n$")))
                << trace << ":\n"
                << log;
        }
    }
}

TEST(CrashLogThreads, ThreadsThatFaultAtOnceKeepEveryLine) {
    // A page that no thread may touch, so that a fault is a fault to the sanitisers too.
    void* const forbidden = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(forbidden, MAP_FAILED);
    constexpr int MostThreads = 8;
    // Which threads' logging calls returned before their faults.
    const Shared<std::array<std::atomic<bool>, MostThreads>> logged;
    for (const int threadCount : {2, 4, MostThreads}) {
        for (int round = 0; round < 20 * FaultRounds(); ++round) {
            const TempFolder folder;
            for (std::atomic<bool>& flag : *logged)
                flag = false;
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
                    threads.emplace_back([&go, &logged, place, thread] {
                        while (!go.load())
                            ;
                        Log::Info("thread {} faults", thread);
                        (*logged)[static_cast<std::size_t>(thread)] = true;
                        *place = 1;
                    });
                }
                go = true;
                WaitForTheEnd();
            });
            const std::string trace = fmt::format("{} threads, round {}", threadCount, round);
            EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << trace << ": " << status;
            const std::string log = KeptLogFile(folder / "game.log");
            EXPECT_EQ(CountOf(log, " before the faults\n"), 1000) << trace;
            EXPECT_THAT(log, ContainsRegex(SignalLinePattern("SIGSEGV", "Segmentation fault"))) << trace;
            for (int thread = 0; thread < threadCount; ++thread) {
                if ((*logged)[static_cast<std::size_t>(thread)])
                    EXPECT_EQ(CountOf(log, fmt::format("Info: thread {} faults\n", thread)), 1)
                        << thread << ", " << trace;
            }
        }
    }
    munmap(forbidden, 4096);
}

TEST(CrashLogThreads, ASignalAsTheSessionEndsEndsTheProcessByThatSignal) {
    // The signal comes at a moment of the end that moves from round to round, while another thread logs.
    for (int round = 0; round < 50 * FaultRounds(); ++round) {
        const TempFolder folder;
        const auto delay = std::chrono::microseconds(round * 53 % 1500);
        const int status = InChild([&] {
            signal(SIGQUIT, SIG_DFL); // whatever this test was started with
            auto log = std::make_unique<LogSession>(
                LogOptions{.File = folder / "game.log", .ErrorsToStderr = false, .WritesOnCrash = true});
            for (int line = 0; line < 100; ++line)
                Log::Info("line {} before the end", line);
            std::atomic<bool> isEnding = false;
            std::thread([] {
                for (;;)
                    Log::Info("a line of another thread");
            }).detach();
            std::thread([&isEnding, delay] {
                while (!isEnding)
                    ;
                for (const auto until = std::chrono::steady_clock::now() + delay;
                     std::chrono::steady_clock::now() < until;)
                    ;
                kill(getpid(), SIGQUIT);
                // Alive until the end: ThreadSanitizer hands a signal to its handler only once the thread that took it
                // comes to a call of the system's, and one that has ended never does.
                for (;;)
                    pause();
            }).detach();
            isEnding = true;
            log.reset();
            WaitForTheEnd();
        });
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGQUIT)
            << "round " << round << ", " << delay.count() << " us: " << status;
        const std::string log = KeptLogFile(folder / "game.log");
        EXPECT_THAT(log, HasSubstr("Info: line 99 before the end\n")) << "round " << round;
    }
}

TEST(CrashLogThreads, ASignalOnAnyThreadInTheMiddleOfItsLinesKeepsEveryLineThatWasLogged) {
    constexpr int Loggers = 2;
    // The number of each logger's last line whose logging call returned.
    const Shared<std::array<std::atomic<int>, Loggers>> lastLogged;
    const std::string filler(2000, '.');
    for (int round = 0; round < 12 * FaultRounds(); ++round) {
        const TempFolder folder;
        for (std::atomic<int>& last : *lastLogged)
            last = -1;
        const int status = InChild([&] {
            signal(SIGQUIT, SIG_DFL); // whatever this test was started with
            const LogSession log({.File = folder / "game.log", .ErrorsToStderr = false, .WritesOnCrash = true});
            for (int logger = 0; logger < Loggers; ++logger) {
                std::thread([&, logger] {
                    for (int line = 0;; ++line) {
                        Log::Info("logger {} line {} {}", logger, line, filler);
                        (*lastLogged)[static_cast<std::size_t>(logger)] = line;
                        // Paced, so that the keeper keeps up and drops none.
                        std::this_thread::sleep_for(100us);
                    }
                }).detach();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20 + round));
            // In turn, each thread that takes the signal.
            std::vector<pid_t> takers;
            for (const pid_t thread : Threads()) {
                if (!IsInMask(fmt::format("/proc/self/task/{}/status", thread), "SigBlk:", SIGQUIT))
                    takers.push_back(thread);
            }
            tgkill(getpid(), takers[static_cast<std::size_t>(round) % takers.size()], SIGQUIT);
            WaitForTheEnd();
        });
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGQUIT) << "round " << round << ": " << status;
        const std::string log = KeptLogFile(folder / "game.log");
        EXPECT_THAT(log, ContainsRegex(SignalLinePattern("SIGQUIT", "Quit"))) << "round " << round;
        // Each logger's lines whole and in their order, up to its last one that returned at least.
        const std::regex line(fmt::format("{}Info: logger ([0-9]) line ([0-9]+) \\.{{2000}}", StampPattern));
        std::array<int, Loggers> next{};
        std::istringstream lines(log);
        for (std::string current; std::getline(lines, current);) {
            std::smatch match;
            if (!std::regex_match(current, match, line))
                continue;
            const auto logger = std::stoul(match[1]);
            ASSERT_LT(logger, next.size()) << current;
            ASSERT_EQ(std::stoi(match[2]), next[logger]++) << "round " << round;
        }
        for (std::size_t logger = 0; logger < Loggers; ++logger)
            EXPECT_GT(next[logger], (*lastLogged)[logger]) << "logger " << logger << ", round " << round;
    }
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
        EXPECT_THAT(KeptLogFile(folder / fmt::format("game{}.log", session)),
                    HasSubstr("a line from another thread\n"));
}

TEST(CrashLog, ALogThatIsReadOnlyAfterTheEndGetsEveryLineAndTheFirstSignalsLine) {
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
        // More than the named pipe holds.
        for (int line = 0; line < 2000; ++line)
            Log::Info("line {} before the end {}", line, std::string(40, '.'));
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
    int status = 0;
    waitpid(child, &status, 0);
    std::string text;
    reader.ReadToTheEnd(text).join();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGQUIT) << status;
    EXPECT_THAT(text, MatchesRegex(fmt::format("{}{}Info: line 0 before the end .*", PipeLinePattern, StampPattern)));
    EXPECT_THAT(text, ContainsRegex(fmt::format("Info: line 1999 before the end \\.{{40}}\n{}$",
                                                SignalLinePattern("SIGQUIT", "Quit"))));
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
    EXPECT_THAT(KeptLogFile(folder / "game.log"),
                MatchesRegex(fmt::format("{}{}Info: the session is under way\n", PipeLinePattern, StampPattern)));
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

TEST(LogKeeperStart, TheKeeperHoldsNothingOfTheGamesButWhatItIsHanded) {
    const TempFolder folder;
    // Left open across an exec, as a careless library might.
    int sockets[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
    const int folderFile = open((folder / "lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_GE(folderFile, 0);
    std::string descriptors;
    std::string session;
    std::string folderOfIt;
    {
        const LogSession log({.File = folder / "game.log", .ErrorsToStderr = false});
        // Once it has written its first line, and so is under way, past the loading of its libraries.
        ASSERT_TRUE(LogReaches(folder / "game.log", "\n")) << "the keeper wrote nothing";
        const pid_t keeper = ProcessOf(log.Keeper());
        ASSERT_GT(keeper, 0);
        for (const auto& entry : std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", keeper))) {
            std::error_code gone;
            const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), gone);
            const int number = std::stoi(entry.path().filename().string());
            const std::string shown = target.string();
            if (number <= 2)
                EXPECT_EQ(shown, "/dev/null") << number;
            else if (number == 3)
                EXPECT_THAT(shown, MatchesRegex("pipe:\\[[0-9]+\\]"));
            else if (number == 4)
                EXPECT_EQ(shown, "anon_inode:[pidfd]");
            else if (number == 5)
                EXPECT_THAT(shown, HasSubstr("/memfd:"));
            else
                // Its own: the file, and what its threads speak through.
                EXPECT_THAT(shown, testing::AnyOf(MatchesRegex(".*game(\\.1)?\\.log( \\(deleted\\))?"),
                                                  MatchesRegex("anon_inode:.*"), MatchesRegex("pipe:.*")))
                    << number;
            descriptors += fmt::format("{} ", number);
        }
        std::ifstream stat(fmt::format("/proc/{}/stat", keeper));
        std::string field;
        for (int index = 0; index < 6 && stat >> field; ++index)
            session = field;
        EXPECT_EQ(session, std::to_string(keeper)) << "the keeper leads a session of its own";
        folderOfIt = std::filesystem::read_symlink(fmt::format("/proc/{}/cwd", keeper)).string();
    }
    close(sockets[0]);
    close(sockets[1]);
    close(folderFile);
    EXPECT_THAT(descriptors, testing::StartsWith("0 1 2 3 4 5 "));
    EXPECT_EQ(folderOfIt, "/");
}

TEST(LogKeeperPace, AKeeperThatTakesNothingHoldsUpNoLineAndTheFileSaysHowManyWereDropped) {
    // More than the pipe holds, while the keeper is stopped.
    constexpr int Lines = 4000;
    const std::string filler(1000, '.');
    const TempFolder folder;
    {
        const LogSession log({.File = folder / "game.log", .ErrorsToStderr = false});
        ASSERT_TRUE(LogReaches(folder / "game.log", "\n"));
        const StoppedHelperProgram stopped(ProcessOf(log.Keeper()), "log's keeper", 30s);
        for (int line = 0; line < Lines; ++line)
            Log::Info("line {:04} {}", line, filler);
    }
    // Every line that came is whole and in its order, and the file says how many did not come.
    const std::regex line(fmt::format("{}Info: line ([0-9]{{4}}) \\.{{1000}}", StampPattern));
    const std::regex missing(MissingLinesPattern);
    int last = -1;
    int kept = 0;
    int told = 0;
    std::istringstream lines(KeptLogFile(folder / "game.log"));
    for (std::string current; std::getline(lines, current);) {
        std::smatch match;
        if (std::regex_match(current, match, missing)) {
            told += std::stoi(match[1]);
        } else if (std::regex_match(current, match, line)) {
            ASSERT_GT(std::stoi(match[1]), last);
            last = std::stoi(match[1]);
            ++kept;
        }
    }
    EXPECT_GT(told, 0);
    EXPECT_EQ(kept + told, Lines);
}

TEST(LogKeeperStart, WithoutAKeeperTheGameSaysSoOnceAndLogsToTheTerminal) {
    const TempFolder folder;
    WriteFile(folder / "not-executable", "#!/bin/sh\n");
    // A folder that the player may write, who plays as nobody under a process limit.
    std::filesystem::create_directory(folder / "player");
    std::filesystem::permissions(folder.Path(), std::filesystem::perms::others_exec,
                                 std::filesystem::perm_options::add);
    ASSERT_TRUE(geteuid() != 0 || chown((folder / "player").c_str(), 65534, 65534) == 0);
    struct Case {
        const char* Name;
        std::filesystem::path Keeper;
        rlim_t Processes; // a limit that counts threads too: 0 leaves room for none, 1 for one more
    };
    const Case cases[] = {
        {"a keeper that is missing", folder / "missing", RLIM_INFINITY},
        {"a keeper that is not executable", folder / "not-executable", RLIM_INFINITY},
        {"a process limit", "", 0},
        {"a process limit that leaves room for one", "", 1},
    };
    for (const Case& start : cases) {
        const std::filesystem::path told = folder / "stderr";
        const int status = InChild([&] {
            dup2(open(told.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), STDERR_FILENO);
            signal(SIGQUIT, SIG_DFL); // whatever this test was started with
            if (start.Processes != RLIM_INFINITY) {
                // Root is above the limit: this process plays as nobody, who has no other.
                if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 ||
                                       setresuid(65534, 65534, 65534) != 0 || prctl(PR_SET_DUMPABLE, 1) != 0))
                    _exit(2);
                const rlimit limit{1 + start.Processes, 1 + start.Processes};
                if (setrlimit(RLIMIT_NPROC, &limit) != 0)
                    _exit(2);
            }
            const LogSession log(
                {.File = folder / "player" / "game.log", .WritesOnCrash = true, .Keeper = start.Keeper});
            Log::Info("a line for the terminal");
            sigset_t blocked;
            if (sigprocmask(SIG_SETMASK, nullptr, &blocked) != 0 || !sigisemptyset(&blocked))
                _exit(3);
            raise(SIGQUIT);
            _exit(4);
        });
        // It plays on, with no signal held back, and ends by its signal.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGQUIT) << start.Name << ": " << status;
        if (start.Processes == 1)
            continue; // the keeper may have started, and then the lines are its own
        const std::string text = ReadFile(told);
        EXPECT_EQ(CountOf(text, "Playing with the log on the terminal only: "), 1) << start.Name << ": " << text;
        EXPECT_THAT(text, ContainsRegex(fmt::format("{}Info: a line for the terminal\n{}$", StampPattern,
                                                    SignalLinePattern("SIGQUIT", "Quit"))))
            << start.Name;
        EXPECT_FALSE(std::filesystem::exists(folder / "player" / "game.log")) << start.Name;
    }
}

} // namespace
} // namespace Ember

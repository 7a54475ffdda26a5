#include "Engine/Data/Files.h"
#include "Engine/LogKeeper/LogKeeperFile.h"
#include "Support/InChild.h"
#include "Support/KeeperRun.h"
#include "Support/LogKeepers.h"
#include "Support/PassThroughDisk.h"
#include "Support/TempFolder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

namespace Ember {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::MatchesRegex;
namespace Protocol = LogKeeperProtocol;

std::string ReadIfThere(const std::filesystem::path& path) {
    return std::filesystem::exists(path) ? ReadFile(path) : std::string();
}

/// Runs a keeper under a file-size limit of 4096 bytes, as under `ulimit -f 4`, which it has from the game that starts
/// it: in a child process, which sets the limit and writes `lines` lines of 49 bytes. Gives the keeper's exit status.
int UnderAFileSizeLimit(const KeeperRun::Options& options, int lines) {
    const int status = InChild([&] {
        const rlimit limit{.rlim_cur = 4096, .rlim_max = RLIM_INFINITY};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 100;
        KeeperRun keeper(options);
        for (int line = 0; line < lines; ++line)
            keeper.Write(fmt::format("line {:03} {}\n", line, std::string(40, '.')));
        return keeper.End();
    });
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

/// The waits for a flock on the file, as the system lists them: the processes that wait for it.
std::set<pid_t> WaitingFor(const std::filesystem::path& file) {
    struct stat status{};
    stat(file.c_str(), &status);
    const std::string inode = fmt::format(":{} ", status.st_ino);
    std::set<pid_t> waiting;
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, arrow, kind, advisory, mode;
        pid_t process = 0;
        if (line.find(" -> FLOCK ") != std::string::npos && line.find(inode) != std::string::npos &&
            fields >> number >> arrow >> kind >> advisory >> mode >> process)
            waiting.insert(process);
    }
    return waiting;
}

/// Whether the keeper's thread that writes waits in the system call `number`.
bool WritingThreadIsIn(pid_t keeper, long number) {
    for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", keeper))) {
        std::ifstream call(thread.path() / "syscall");
        long current = -1;
        if (thread.path().filename() != std::to_string(keeper) && call >> current)
            return current == number;
    }
    return false;
}

/// Holds the file's lock as another keeper would, while it lives.
class HeldFile {
public:
    explicit HeldFile(const std::filesystem::path& path)
        : _descriptor(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644)) {
        if (_descriptor < 0 || flock(_descriptor, LOCK_EX) != 0)
            throw std::system_error(errno, std::generic_category(), path.string());
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;
    ~HeldFile() { close(_descriptor); }

private:
    int _descriptor;
};

/// A game of its own for a keeper, a child process that waits until it is killed, and is killed at the latest with
/// the test.
class ChildGame {
public:
    ChildGame() : _id(fork()) {
        if (_id == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            for (;;)
                pause();
        }
        if (_id < 0)
            throw std::system_error(errno, std::generic_category(), "fork");
    }
    ChildGame(const ChildGame&) = delete;
    ChildGame& operator=(const ChildGame&) = delete;
    ~ChildGame() { Kill(); }

    pid_t Id() const { return _id; }

    void Kill() {
        if (_id > 0 && kill(_id, SIGKILL) == 0)
            waitpid(_id, nullptr, 0);
        _id = 0;
    }

private:
    pid_t _id;
};

/// A line of 100 bytes that says where it stands.
std::string NumberedLine(int line) {
    return fmt::format("line {:07} {}\n", line, std::string(90, '.'));
}

/// Checks that every line of `count` in `text` is whole and in its place, or told of as missing where lines are
/// missing; gives how many were told of.
int ToldOfMissing(const std::string& text, int count) {
    const std::regex line("line ([0-9]{7}) \\.{90}");
    const std::regex missing(MissingLinesPattern);
    int next = 0;
    int told = 0;
    std::istringstream lines(text);
    for (std::string current; std::getline(lines, current);) {
        std::smatch match;
        if (std::regex_match(current, match, missing)) {
            told += std::stoi(match[1]);
            next += std::stoi(match[1]);
        } else if (!std::regex_match(current, match, line) || std::stoi(match[1]) != next) {
            ADD_FAILURE() << "line " << next << " is not in its place, after " << told << " were told of: " << current;
            return told;
        } else {
            ++next;
        }
    }
    EXPECT_EQ(next, count);
    return told;
}

TEST(LogKeeper, CopiesTheLinesAsTheyComeAfterThoseThereAndEndsOnceTheGameClosesThePipe) {
    // The file may end on a line that a keeper killed in the middle of its write left cut: the next starts on its own.
    for (const std::string before : {"from before\n", "from before, cut sho"}) {
        const TempFolder folder;
        WriteFile(folder / "game.log", before);
        const std::filesystem::path errors = folder / "errors";
        KeeperRun keeper({.File = folder / "game.log", .Errors = errors});
        keeper.Write("one\n");
        ASSERT_TRUE(LogReaches(folder / "game.log", "one\n"));
        keeper.Write("two\nthree\n");
        keeper.Write(std::string(Protocol::LargestWrite - 1, '.') + "\n");
        EXPECT_EQ(keeper.End(), Protocol::Done);
        const std::string ended = before.ends_with('\n') ? before : before + '\n';
        EXPECT_EQ(ReadFile(folder / "game.log"),
                  ended + "one\ntwo\nthree\n" + std::string(Protocol::LargestWrite - 1, '.') + "\n");
        EXPECT_EQ(ReadFile(errors), "");
    }
}

TEST(LogKeeper, AWrongStartEndsAtOnceHavingWrittenNothing) {
    const TempFolder folder;
    const std::string file = (folder / "game.log").string();
    const int regular = open((folder / "plain").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    int ends[2];
    ASSERT_EQ(pipe2(ends, O_CLOEXEC), 0);
    struct Case {
        const char* Name;
        std::vector<std::string> Arguments;
        std::array<int, 3> Descriptors{-2, -2, -2};
    };
    const Case cases[] = {
        {"another version", {"0", file, "100"}},
        {"no limit", {Protocol::Version, file}},
        {"a limit that is no number", {Protocol::Version, file, "100k"}},
        {"a negative limit", {Protocol::Version, file, "-1"}},
        {"a relative path", {Protocol::Version, "game.log", "100"}},
        {"a folder for a file", {Protocol::Version, folder.Path().string() + "/", "100"}},
        {"lines from a regular file", {}, {regular, -2, -2}},
        {"lines from the writing end", {}, {ends[1], -2, -2}},
        {"no pidfd of the game", {}, {-2, regular, -2}},
        {"no count", {}, {-2, -2, -1}},
        {"a count in a pipe", {}, {-2, -2, ends[0]}},
    };
    for (const Case& wrong : cases) {
        KeeperRun keeper({.File = file, .Arguments = wrong.Arguments, .Descriptors = wrong.Descriptors});
        EXPECT_EQ(keeper.Await(30s), Protocol::WrongStart) << wrong.Name;
        EXPECT_FALSE(std::filesystem::exists(file)) << wrong.Name;
    }
    for (const int descriptor : {regular, ends[0], ends[1]})
        close(descriptor);
}

TEST(LogKeeper, LearnsOfTheGamesEndFromItsPidfdHoweverItEnds) {
    // The pipe stays open here, as a child that the game forked would hold it.
    for (const bool isKilled : {false, true}) {
        const TempFolder folder;
        int go[2];
        ASSERT_EQ(pipe2(go, O_CLOEXEC), 0);
        const pid_t game = fork();
        if (game == 0) {
            char byte = 0;
            if (read(go[0], &byte, 1) == 1 && byte == 'k')
                raise(SIGKILL);
            _exit(0);
        }
        KeeperRun keeper({.File = folder / "game.log", .Game = game});
        for (int line = 0; line < 100; ++line)
            keeper.Write(fmt::format("line {}\n", line));
        ASSERT_EQ(write(go[1], isKilled ? "k" : "e", 1), 1);
        int status = 0;
        waitpid(game, &status, 0);
        EXPECT_EQ(isKilled, WIFSIGNALED(status));
        EXPECT_EQ(keeper.Await(30s), Protocol::Done) << isKilled;
        const std::string text = ReadFile(folder / "game.log");
        EXPECT_THAT(text, testing::StartsWith("line 0\nline 1\n")) << isKilled;
        EXPECT_THAT(text, testing::EndsWith("line 98\nline 99\n")) << isKilled;
        close(go[0]);
        close(go[1]);
    }
}

TEST(LogKeeper, HoldsOnlyItsOwnDescriptors) {
    const TempFolder folder;
    const int leaked = open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    KeeperRun keeper({.File = folder / "game.log", .Leaked = leaked});
    const std::filesystem::path descriptors = fmt::format("/proc/{}/fd", keeper.Id());
    std::map<int, std::string> held;
    const auto look = [&] {
        held.clear();
        for (const auto& entry : std::filesystem::directory_iterator(descriptors)) {
            std::error_code gone;
            held[std::stoi(entry.path().filename().string())] = std::filesystem::read_symlink(entry, gone).string();
        }
        return std::ranges::any_of(held, [&](const auto& item) { return item.second == folder / "game.log"; });
    };
    // Once it has opened the file, which it does as it starts.
    ASSERT_TRUE(Within(30s, look));
    for (const auto& [descriptor, target] : held) {
        if (descriptor < 3)
            EXPECT_EQ(target, "/dev/null") << descriptor;
        else if (descriptor == Protocol::LinesDescriptor)
            EXPECT_THAT(target, MatchesRegex("pipe:\\[[0-9]+\\]"));
        else if (descriptor == Protocol::GameDescriptor)
            EXPECT_EQ(target, "anon_inode:[pidfd]");
        else if (descriptor == Protocol::DroppedDescriptor)
            EXPECT_THAT(target, HasSubstr("memfd:"));
        else
            EXPECT_THAT(target, testing::AnyOf(folder / "game.log", "anon_inode:[signalfd]", "anon_inode:[eventfd]"))
                << descriptor;
    }
    EXPECT_EQ(held.size(), 9U);
    EXPECT_EQ(keeper.End(), Protocol::Done);
    close(leaked);
}

TEST(LogKeeper, NotesEachGrowthOfTheGamesDroppedLinesOnce) {
    const TempFolder folder;
    KeeperRun keeper({.File = folder / "game.log"});
    keeper.Write("before\n");
    ASSERT_TRUE(LogReaches(folder / "game.log", "before\n"));
    keeper.Drop(3);
    keeper.Write("after three\n");
    ASSERT_TRUE(LogReaches(folder / "game.log", "after three\n"));
    keeper.Drop(1);
    EXPECT_EQ(keeper.End(), Protocol::Done);
    EXPECT_THAT(ReadFile(folder / "game.log"),
                MatchesRegex(fmt::format("before\nafter three\n"
                                         "{0}Warning: 3 lines are missing here: the log file could not take them\n"
                                         "{0}Warning: 1 line is missing here: the log file could not take it\n",
                                         StampPattern)));
}

TEST(LogKeeper, ASignalToEndGoesOnForTheGamesLastLinesForASecondAtMost) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // As at a logout, which sends it to the game too: the game's last lines come, and then its end.
        {
            const TempFolder folder;
            KeeperRun keeper({.File = folder / "game.log"});
            keeper.Write("playing\n");
            ASSERT_TRUE(LogReaches(folder / "game.log", "playing\n"));
            kill(keeper.Id(), signal);
            keeper.Write("quitting\n");
            EXPECT_EQ(keeper.End(), Protocol::Done) << strsignal(signal);
            EXPECT_EQ(ReadFile(folder / "game.log"), "playing\nquitting\n") << strsignal(signal);
        }
        // With the game still there, and the file held by another: a second, and not the game's end.
        {
            const TempFolder folder;
            const HeldFile held(folder / "game.log");
            KeeperRun keeper({.File = folder / "game.log"});
            keeper.Write("a line that waits\n");
            ASSERT_TRUE(Within(30s, [&] { return WaitingFor(folder / "game.log").contains(keeper.Id()); }));
            const Clock::time_point sent = Clock::now();
            kill(keeper.Id(), signal);
            EXPECT_EQ(keeper.Await(30s), Protocol::FileUnwritable) << strsignal(signal);
            const auto took = Clock::now() - sent;
            EXPECT_GE(took, 900ms) << strsignal(signal);
            EXPECT_LT(took, 10s) << strsignal(signal);
        }
    }
}

TEST(LogKeeperFile, MovesAsideBeforeTheLineThatWouldPassItsLimit) {
    const TempFolder folder;
    WriteFile(folder / "game.log", "2026-01-01 10:00:00.000 Info: Started\n");
    KeeperRun keeper({.File = folder / "game.log", .Largest = 80});
    for (const char* line :
         {"one, thirty bytes in all, ok.\n", "two, thirty bytes in all, ok.\n", "three, thirty bytes, all ok.\n"})
        keeper.Write(line);
    EXPECT_EQ(keeper.End(), Protocol::Done);
    EXPECT_THAT(ReadFile(folder / "game.1.log"), testing::EndsWith("Started\none, thirty bytes in all, ok.\n"));
    EXPECT_EQ(ReadFile(folder / "game.log"), "two, thirty bytes in all, ok.\nthree, thirty bytes, all ok.\n");
}

TEST(LogKeeperFile, KeepsUnderTheSystemsFileSizeLimitWithRoomForItsNotes) {
    const TempFolder folder;
    EXPECT_EQ(UnderAFileSizeLimit({.File = folder / "game.log"}, 200), Protocol::Done);
    const std::string older = ReadFile(folder / "game.1.log");
    const std::string newer = ReadFile(folder / "game.log");
    for (const std::string* text : {&older, &newer}) {
        EXPECT_LE(text->size(), 4096 - LogKeeperFile::NoteRoom);
        EXPECT_THAT(*text, MatchesRegex("(line [0-9]{3} \\.{40}\n)+"));
    }
    EXPECT_THAT(newer, testing::EndsWith(fmt::format("line 199 {}\n", std::string(40, '.'))));
    const std::size_t last = older.rfind("line ");
    EXPECT_THAT(newer, testing::StartsWith(fmt::format("line {:03}", std::stoi(older.substr(last + 5, 3)) + 1)));
}

TEST(LogKeeperFile, AWriteCutShortIsTakenBackAndToldOf) {
    // The system's limit lowered while the keeper runs cuts its next write short, as a full disk does.
    const TempFolder folder;
    KeeperRun keeper({.File = folder / "game.log"});
    const auto writes = [&] {
        std::ifstream io(fmt::format("/proc/{}/io", keeper.Id()));
        std::string name;
        for (long count = 0; io >> name >> count;)
            if (name == "syscw:")
                return count;
        return 0L;
    };
    const auto limitTo = [&](rlim_t bytes) {
        const rlimit limit{.rlim_cur = bytes, .rlim_max = RLIM_INFINITY};
        return prlimit(keeper.Id(), RLIMIT_FSIZE, &limit, nullptr) == 0;
    };
    keeper.Write("first line, whole.\n");
    ASSERT_TRUE(LogReaches(folder / "game.log", "whole.\n"));
    ASSERT_TRUE(limitTo(29));
    for (const char* line : {"second line, cut short.\n", "third line, refused.\n"}) {
        // The line and the note of what is missing.
        const long before = writes();
        keeper.Write(line);
        ASSERT_TRUE(Within(30s, [&] { return writes() >= before + 2; }));
    }
    ASSERT_TRUE(limitTo(RLIM_INFINITY));
    keeper.Write("fourth line, once there is room.\n");
    EXPECT_EQ(keeper.End(), Protocol::Done);
    EXPECT_THAT(ReadFile(folder / "game.log"),
                MatchesRegex(fmt::format("first line, whole\\.\n{}Warning: 2 lines are missing here: the log file "
                                         "could not take them\nfourth line, once there is room\\.\n",
                                         StampPattern)));
}

TEST(LogKeeperFile, AFileThatCannotBeOpenedAgainIsToldOfOnceAndTakenUpAgainWhenItCan) {
    // A folder that is gone takes the file with it. The keeper that finds it gone lets go of the old file, so that
    // another keeper, still waiting for that one, comes to the new file as soon as there is one.
    const TempFolder folder;
    const std::filesystem::path player = folder / "player";
    std::filesystem::create_directories(player);
    KeeperRun keeper({.File = player / "game.log", .Largest = 200, .Errors = folder / "errors"});
    KeeperRun other({.File = player / "game.log"});
    // With room for the lines to come, so that no moving aside makes a new file while the folder is gone: a keeper
    // that finds the file gone at the move makes a new one, and the lines would be kept were the folder back by then.
    keeper.Write("one, with room for the next\n");
    ASSERT_TRUE(LogReaches(player / "game.log", "one, "));
    other.Write("another's one\n");
    ASSERT_TRUE(LogReaches(player / "game.log", "another's one\n"));
    std::filesystem::remove_all(player);
    keeper.Write("two, lost.\nthree, lost.\nfour, lost.\n");
    ASSERT_TRUE(LogReaches(folder / "errors", "lost until it can be.\n"));
    std::filesystem::create_directories(player);
    other.Write("another's two\n");
    EXPECT_TRUE(LogReaches(player / "game.log", "another's two\n"));
    keeper.Write("five, in a file of its own.\n");
    EXPECT_EQ(keeper.End(), Protocol::Done);
    EXPECT_EQ(other.End(), Protocol::Done);
    EXPECT_THAT(ReadFile(folder / "errors"), MatchesRegex("The log file [^\n]*game.log cannot be opened again: No "
                                                          "such file or directory. Its lines are lost until it can "
                                                          "be.\n"));
    EXPECT_THAT(ReadFile(player / "game.log"),
                MatchesRegex(fmt::format("another's two\n{}Warning: 3 lines are missing here: the log file could not "
                                         "take them\nfive, in a file of its own\\.\n",
                                         StampPattern)));
}

TEST(LogKeeperFile, AFileThatCannotBeMovedAsideKeepsItsLinesSaysSoOnceAndMovesWhenItCan) {
    struct Case {
        const char* Name;
        const char* Reason;
        void (*Block)(const std::filesystem::path& folder);
        void (*Unblock)(const std::filesystem::path& folder);
    };
    const Case cases[] = {
        {"a folder named game.1.log in the way", "Is a directory",
         [](const std::filesystem::path& folder) {
             std::filesystem::create_directories(folder / "game.1.log" / "inside");
         },
         [](const std::filesystem::path& folder) { std::filesystem::remove_all(folder / "game.1.log"); }},
        {"a folder that is not writable", "Permission denied",
         [](const std::filesystem::path& folder) {
             std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                          std::filesystem::perm_options::remove);
         },
         [](const std::filesystem::path& folder) {
             std::filesystem::permissions(folder, std::filesystem::perms::owner_write,
                                          std::filesystem::perm_options::add);
         }},
        // A move between two names of one file moves nothing.
        {"game.1.log a second name of game.log", "File exists",
         [](const std::filesystem::path& folder) {
             std::filesystem::create_hard_link(folder / "game.log", folder / "game.1.log");
         },
         [](const std::filesystem::path& folder) { std::filesystem::remove(folder / "game.1.log"); }},
    };
    constexpr int Lines = 20;
    const std::regex line("line ([0-9]{2}) \\.{40}");
    const std::regex missing(std::string(StampPattern) + "Warning: ([0-9]+) lines? (are|is) missing here: the log file "
                                                         "could not take (them|it)");
    for (const Case& blocked : cases) {
        const TempFolder folder;
        const std::filesystem::path player = folder / "player";
        std::filesystem::create_directories(player);
        // The file is there before its folder is closed to writing.
        WriteFile(player / "game.log", "");
        blocked.Block(player);
        if (blocked.Block == cases[1].Block && open((player / "probe").c_str(), O_WRONLY | O_CREAT, 0600) >= 0) {
            // Root writes where the permissions forbid it, and so does its keeper.
            blocked.Unblock(player);
            continue;
        }
        const std::string toldText = fmt::format("The log file [^\n]*game.log cannot be moved aside to "
                                                 "[^\n]*game.1.log: {}. It keeps its lines, goes on to twice its 400 "
                                                 "bytes, and is moved aside as soon as it can be.",
                                                 blocked.Reason);
        const std::string droppingText = "The log file [^\n]*game.log is full and cannot be moved aside: the lines "
                                         "after this one are dropped until it can be\\.";
        KeeperRun keeper({.File = player / "game.log", .Largest = 400, .Errors = folder / "errors"});
        // Eight lines fill the file; the rest would go past it.
        for (int index = 0; index < Lines; ++index)
            keeper.Write(fmt::format("line {:02} {}\n", index, std::string(40, '.')));
        ASSERT_TRUE(LogReaches(player / "game.log", "dropped until it can be.\n")) << blocked.Name;
        blocked.Unblock(player);
        keeper.Write(fmt::format("line {:02} {}\n", Lines, std::string(40, '.')));
        EXPECT_EQ(keeper.End(), Protocol::Done) << blocked.Name;

        EXPECT_THAT(ReadFile(folder / "errors"), MatchesRegex(toldText + "\n")) << blocked.Name;
        ASSERT_TRUE(std::filesystem::is_regular_file(player / "game.1.log")) << blocked.Name;
        const std::string older = ReadFile(player / "game.1.log");
        // Twice the limit, and the line that says that the lines after it are dropped.
        EXPECT_LE(older.size(), 800U + LogKeeperFile::NoteRoom) << blocked.Name;
        EXPECT_THAT(older, ContainsRegex("dropped until it can be\\.\n$")) << blocked.Name;
        EXPECT_THAT(older, testing::StartsWith("line 00 ")) << blocked.Name;
        // Every line is there and in its place, or told of as missing where the file was full.
        int next = 0;
        int warnings = 0;
        int droppings = 0;
        std::istringstream lines(older + ReadFile(player / "game.log"));
        for (std::string current; std::getline(lines, current);) {
            std::smatch match;
            if (std::regex_match(current, match, missing)) {
                next += std::stoi(match[1]);
            } else if (std::regex_search(current, std::regex(toldText))) {
                EXPECT_EQ(next, 8) << blocked.Name << ": the first line that did not fit comes after the warning";
                ++warnings;
            } else if (std::regex_search(current, std::regex(droppingText))) {
                ++droppings;
            } else {
                ASSERT_TRUE(std::regex_match(current, match, line)) << blocked.Name << ": " << current;
                ASSERT_EQ(std::stoi(match[1]), next++) << blocked.Name;
            }
        }
        EXPECT_EQ(next, Lines + 1) << blocked.Name;
        EXPECT_EQ(warnings, 1) << blocked.Name;
        EXPECT_EQ(droppings, 1) << blocked.Name;
    }
}

TEST(LogKeeperFile, AFileThatCannotBeMovedAsideNamesTheLimitInForce) {
    // Under `ulimit -f 4` the file goes on to what the system allows, not to twice the game's limit.
    const TempFolder folder;
    std::filesystem::create_directories(folder / "game.1.log" / "inside");
    EXPECT_EQ(UnderAFileSizeLimit({.File = folder / "game.log", .Largest = 3000}, 100), Protocol::Done);
    const std::string text = ReadFile(folder / "game.log");
    EXPECT_THAT(text, HasSubstr("It keeps its lines, goes on to the system's limit of 4096 bytes, and is moved aside "
                                "as soon as it can be.\n"));
    EXPECT_THAT(text, ContainsRegex("dropped until it can be\\.\n$"));
    EXPECT_LE(text.size(), 4096U);
}

TEST(LogKeeperFile, APipeIsNeitherMovedAsideNorCutBackAndOneWithoutAReaderCannotBeWritten) {
    const TempFolder folder;
    ASSERT_EQ(mkfifo((folder / "game.log").c_str(), 0600), 0);
    {
        KeeperRun keeper({.File = folder / "game.log"});
        EXPECT_EQ(keeper.Await(30s), Protocol::FileUnwritable);
    }
    const int reading = open((folder / "game.log").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reading, 0);
    KeeperRun keeper({.File = folder / "game.log", .Largest = 100});
    std::string expected;
    for (int line = 0; line < 10; ++line) {
        const std::string text = fmt::format("line {} {}\n", line, std::string(40, '.'));
        keeper.Write(text);
        expected += text;
    }
    EXPECT_EQ(keeper.End(), Protocol::Done);
    std::string text(1000, '\0');
    text.resize(static_cast<std::size_t>(std::max<ssize_t>(read(reading, text.data(), text.size()), 0)));
    close(reading);
    EXPECT_EQ(text, expected);
    EXPECT_FALSE(std::filesystem::exists(folder / "game.1.log"));
}

TEST(LogKeeperFile, ALineCutShortInAPipeEndsWithANewline) {
    // A pipe can take no line back: one that its reader left cut, by going away in the middle of a write, is ended
    // before the next line, even when that comes only for the next reader.
    const TempFolder folder;
    const std::filesystem::path file = folder / "game.log";
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    int reading = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reading, 0);
    std::optional<HeldFile> held(file);
    KeeperRun keeper({.File = file});
    // Held back until the keeper has them all, the lines go in as one write, which fills the pipe in the middle of a
    // line of 100 bytes.
    constexpr int Lines = 1000;
    keeper.Write(NumberedLine(0));
    ASSERT_TRUE(Within(30s, [&] { return WaitingFor(file).contains(keeper.Id()); }));
    for (int line = 1; line < Lines; ++line)
        keeper.Write(NumberedLine(line));
    ASSERT_TRUE(Within(30s, [&] { return keeper.Unread() == 0; }));
    held.reset();
    ASSERT_TRUE(Within(30s, [&] { return WritingThreadIsIn(keeper.Id(), SYS_poll); }));
    // It meets the reader's end, cannot follow the cut line with a newline, and waits for more.
    close(reading);
    ASSERT_TRUE(Within(30s, [&] { return WritingThreadIsIn(keeper.Id(), SYS_futex); }));

    reading = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(reading, 0);
    keeper.Write(NumberedLine(Lines));
    std::string text;
    const auto readSome = [&] {
        std::array<char, 4096> block{};
        for (ssize_t count = 0; (count = read(reading, block.data(), block.size())) > 0;)
            text.append(block.data(), static_cast<std::size_t>(count));
        return text.ends_with(NumberedLine(Lines));
    };
    EXPECT_TRUE(Within(30s, readSome)) << text.size() << " bytes";
    EXPECT_EQ(keeper.End(), Protocol::Done);
    close(reading);

    const std::regex whole("line [0-9]{7} \\.{90}");
    const std::regex cut("line [0-9]{7} \\.{0,89}|line [0-9]{0,7}|l?i?n?e?");
    const std::regex missing(MissingLinesPattern);
    int cuts = 0;
    int notes = 0;
    std::istringstream lines(text);
    for (std::string current; std::getline(lines, current);) {
        if (std::regex_match(current, missing))
            ++notes;
        else if (!std::regex_match(current, whole) && std::regex_match(current, cut))
            ++cuts;
        else
            EXPECT_TRUE(std::regex_match(current, whole)) << current;
    }
    EXPECT_EQ(cuts, 1);
    EXPECT_EQ(notes, 1);
    EXPECT_THAT(text, testing::EndsWith(NumberedLine(Lines)));
    EXPECT_FALSE(std::filesystem::exists(folder / "game.1.log"));
}

TEST(LogKeeperThreads, KeepersOfOneFileTakeItInTurnsAcrossItsMovingAside) {
    // Two keepers wait for the file while a third holds it, as a new copy's keeper starts while the old one's still
    // writes: the one that comes second finds the file moved aside under it, and writes to the new one.
    const TempFolder folder;
    const std::filesystem::path file = folder / "game.log";
    WriteFile(file, std::string(899, '~') + "\n");
    const auto lines = [](char keeper) {
        std::string text;
        for (int line = 0; line < 10; ++line)
            text += fmt::format("keeper {} line {} {}\n", keeper, line, std::string(30, '.'));
        return text;
    };
    std::optional<HeldFile> held(file);
    KeeperRun first({.File = file, .Largest = 1000});
    KeeperRun second({.File = file, .Largest = 1000});
    first.Write(lines('a'));
    second.Write(lines('b'));
    ASSERT_TRUE(Within(30s, [&] { return WaitingFor(file).size() == 2; }));
    held.reset();
    EXPECT_EQ(first.End(), Protocol::Done);
    EXPECT_EQ(second.End(), Protocol::Done);

    const std::string older = ReadFile(folder / "game.1.log");
    const std::string newer = ReadFile(file);
    EXPECT_LE(older.size(), 1000U);
    EXPECT_LE(newer.size(), 1000U);
    // Each keeper's lines in one piece, and every one of them there.
    const std::string both = older + newer;
    const std::string a = lines('a');
    const std::string b = lines('b');
    EXPECT_TRUE(both == std::string(899, '~') + "\n" + a + b || both == std::string(899, '~') + "\n" + b + a)
        << "older:\n"
        << older << "newer:\n"
        << newer;
}

TEST(LogKeeperThreads, WhileTheFileIsHeldUpItsLinesWaitInBoundedMemoryAndThoseDroppedAreToldOf) {
    const TempFolder folder;
    const std::filesystem::path file = folder / "game.log";
    std::optional<HeldFile> held(file);
    KeeperRun keeper({.File = file});
    constexpr int Lines = 160'000; // 16 MB, many times what the keeper holds
    // The writer waits for the file with the first lines; the reader goes on taking them from the pipe.
    keeper.Write(NumberedLine(0));
    ASSERT_TRUE(Within(30s, [&] { return WaitingFor(file).contains(keeper.Id()); }));
    for (int line = 1; line < Lines; ++line)
        keeper.Write(NumberedLine(line));
    held.reset();
    EXPECT_EQ(keeper.End(), Protocol::Done);
    EXPECT_FALSE(std::filesystem::exists(folder / "game.1.log"));
    const int told = ToldOfMissing(ReadFile(file), Lines);
    EXPECT_GT(told, Lines / 2);
    EXPECT_LT(told, Lines);
}

TEST(LogKeeperThreads, OnADiskThatStopsAnsweringItStillEmptiesItsPipeAndEndsWhenTold) {
    // As a network folder whose server goes away while the game plays: the keeper's writing thread waits, and all else
    // goes on.
    const PassThroughDisk disk;
    if (!disk.Refusal().empty())
        GTEST_SKIP() << "no disk in user space here: " << disk.Refusal();
    const TempFolder sound;
    ChildGame game;
    std::optional<KeeperRun> waiting;
    std::optional<KeeperRun> ended;
    // Goes first, so that no keeper is left waiting on the disk at the test's end.
    std::optional<PassThroughDisk::Stopped> stopped;
    waiting.emplace(KeeperRun::Options{.File = disk / "game.log", .Game = game.Id()});
    waiting->Write(NumberedLine(0));
    ASSERT_TRUE(LogReaches(disk / "game.log", NumberedLine(0)));
    stopped.emplace(disk);

    // 20 MB, many times what the keeper holds: the pipe is emptied all along, or a write waits for good.
    constexpr int Lines = 200'000;
    ASSERT_NO_THROW({
        for (int line = 1; line < Lines; ++line)
            waiting->Write(NumberedLine(line));
    });
    // The keeper of a game on a sound disk goes on as ever.
    {
        KeeperRun other({.File = sound / "game.log"});
        other.Write("on a sound disk\n");
        EXPECT_EQ(other.End(), Protocol::Done);
        EXPECT_EQ(ReadIfThere(sound / "game.log"), "on a sound disk\n");
    }
    // A keeper that cannot even open its file hears SIGTERM, and gives the game that still plays its second.
    ended.emplace(KeeperRun::Options{.File = disk / "other.log"});
    ended->Write("never written\n");
    ASSERT_TRUE(Within(30s, [&] { return ended->IsHearingEndings(); }));
    const Clock::time_point sent = Clock::now();
    kill(ended->Id(), SIGTERM);
    EXPECT_EQ(ended->Await(30s), Protocol::FileUnwritable);
    const auto took = Clock::now() - sent;
    EXPECT_GE(took, 900ms);
    EXPECT_LT(took, 5s);

    // The game goes while the disk still holds its lines; they are written once it answers, and the keeper ends.
    game.Kill();
    EXPECT_EQ(waiting->Await(200ms), KeeperRun::Running);
    stopped.reset();
    EXPECT_EQ(waiting->Await(60s), Protocol::Done);
    EXPECT_FALSE(std::filesystem::exists(disk / "game.1.log"));
    const int told = ToldOfMissing(ReadFile(disk / "game.log"), Lines);
    EXPECT_GT(told, Lines / 2);
    EXPECT_LT(told, Lines);
}

} // namespace
} // namespace Ember

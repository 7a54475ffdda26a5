/*
 * Tests the basic tools that other code builds on: events and observables, ordered containers,
 * text formatting, random numbers and identifiers, and the log. Many tests gather what happened
 * into one string or list and compare it whole, so a wrong order fails as well as a wrong value.
 * The tests of forked copies and of the log file reach beyond the test itself, to a child process
 * and to files finished after the session closes, and so must wait before they look.
 */
#include "Engine/Base/FormatText.h"
#include "Engine/Base/Guid.h"
#include "Engine/Base/Observable.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Base/Random.h"
#include "Engine/Base/SignalBus.h"
#include "Engine/Base/SlotMap.h"
#include "Engine/Base/StableQueue.h"
#include "Engine/Data/Files.h"
#include "Support/KillMidway.h"
#include "Support/LogCapture.h"
#include "Support/LogKeepers.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdio>
#include <sstream>
#include <thread>

namespace {
// Counts how often it is formatted. The pointer lets copies share one counter, since formatting
// works on a copy.
struct CountsFormatting {
    int* Count;
};
} // namespace

template <>
struct fmt::formatter<CountsFormatting> : fmt::formatter<int> {
    // Raises the counter first and prints the new value, so the text itself tells which formatting
    // it was.
    auto format(CountsFormatting value, fmt::format_context& context) const {
        return fmt::formatter<int>::format(++*value.Count, context);
    }
};

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

// Trace: the first handler adds "a" and raises again; that inner raise reaches third with 1 and
// then late, adding "1l". Back in the outer raise, second is gone, third adds "0", and late is not
// called because it joined after that raise began.
TEST(Events, TolerateChangesAndNestingDuringARaise) {
    Event<int> event;
    std::string calls;
    Subscription first, second, third, late;
    // The captured string is read after the handler has unsubscribed itself, so the handler must
    // be kept alive until it returns. At 40 characters the text normally lies on the heap, where a
    // memory checker would notice a read after release.
    first = event.Subscribe([&, own = std::string(40, 'a')](int depth) {
        first.Reset();
        second.Reset();
        late = event.Subscribe([&](int) { calls += 'l'; });
        calls += own[0];
        event.Raise(depth + 1);
    });
    second = event.Subscribe([&](int) { calls += 'b'; });
    third = event.Subscribe([&](int depth) { calls += std::to_string(depth); });
    event.Raise(0);
    EXPECT_EQ(calls, "a1l0");
}

TEST(Events, AHandlerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    // Destroys the event in the middle of its own raise; the raise must then end without calling
    // the second handler.
    const Subscription first = event->Subscribe([&] { event.reset(); });
    const Subscription second = event->Subscribe([] { ADD_FAILURE(); });
    event->Raise();
    // A subscription turns false once its event is gone.
    EXPECT_FALSE(first);
}

TEST(Events, TheObservablesAndTheBusDifferInWhenTheyNotify) {
    std::vector<int> notified, observed, signalled;
    Notifier<int> notifier(1);
    Observable<int> observable(1);
    SignalBus bus;
    // Declared last, so the subscriptions end before the sources and the lists their handlers
    // write to.
    Subscriptions subscriptions;
    subscriptions += notifier.Subscribe([&](int value) { notified.push_back(value); });
    subscriptions += observable.Subscribe([&](int value) { observed.push_back(value); });
    subscriptions += bus.Subscribe<int>([&](int value) { signalled.push_back(value); });
    // Sets the same value twice: the Notifier reports both, the Observable only the change. The
    // Observable also reports its current value on subscribing, hence the leading 1.
    for (const int value : {2, 2}) {
        notifier.Set(value);
        observable.Set(value);
    }
    bus.Fire(3);
    // A double is another signal than an int and is not converted, so the int handler does not
    // hear it.
    bus.Fire(4.0);
    EXPECT_THAT(notified, ElementsAre(2, 2));
    EXPECT_THAT(observed, ElementsAre(1, 2));
    EXPECT_THAT(signalled, ElementsAre(3));
}

// Runs the same insertions and removals on either map and returns the keys in the order they are
// visited.
template <class Map>
std::string KeysAfterChurn() {
    Map map;
    for (const char* key : {"d", "c", "b", "a"})
        map.Set(key, 0);
    map.Remove("d");
    map.Remove("b");
    for (const char* key : {"x", "y", "z", "c"})
        map.Set(key, 1);
    EXPECT_THAT([&] { map.At("gone"); }, ThrowsMessage<std::out_of_range>(HasSubstr("gone")));
    std::string keys;
    // Walks a copy, so copying has to keep the order too.
    for (const auto& [key, value] : Map(map))
        keys += key;
    return keys;
}

TEST(Containers, KeepTheirOrder) {
    // Removing d and b leaves "ca"; x, y and z go to the end, and setting c again does not move
    // it.
    EXPECT_EQ((KeysAfterChurn<OrderedMap<std::string, int>>()), "caxyz");
    // Freed slots are filled again, the last freed first: x takes the place of b, y that of d, and
    // z goes to the end.
    EXPECT_EQ((KeysAfterChurn<SlotMap<std::string, int>>()), "ycxaz");

    StableQueue<char> queue;
    // The lower number comes out first, and equal ones in the order they went in.
    for (const auto& [item, priority] : {std::pair('a', 2), {'b', 1}, {'c', 2}, {'d', 1}, {'e', 2}})
        queue.Enqueue(item, priority);
    queue.Remove('c');
    std::string order;
    while (!queue.empty())
        order += queue.Dequeue();
    EXPECT_EQ(order, "bdae");
}

TEST(Formatting, AMalformedPatternComesBackUnchanged) {
    EXPECT_EQ(FormatText("{1}/{0} {{x}} {1}", 7, "a"), "a/7 {x} a");
    // With one argument given, "{1}" is out of range, and the last pattern has an index too large
    // for any integer type.
    for (const char* pattern : {"{", "{0", "}", "{}", "{x}", "{1}", "{-1}", "{99999999999999999999999}"})
        EXPECT_EQ(FormatText(pattern, 7), pattern);
}

TEST(RandomNumbers, FollowTheSeedAndStayInRange) {
    Random first(5), second(5);
    std::map<int, int> counts;
    for (int draw = 0; draw < 3000; ++draw) {
        // The upper bound is excluded, so the draws are -1, 0 and 1.
        const int value = first.Range(-1, 2);
        ASSERT_EQ(value, second.Range(-1, 2));
        ++counts[value];
    }
    const auto often = testing::Gt(900);
    // About 1000 draws of each value are expected. Listing exactly three pairs also proves that no
    // other value came up.
    EXPECT_THAT(counts, ElementsAre(Pair(-1, often), Pair(0, often), Pair(1, often)));
    EXPECT_NE(Guid::New(), Guid::New());
    // The fixed 4 and the [89ab] are the version and variant marks of a random UUID; the last 16
    // characters are three digits, a dash and twelve digits.
    EXPECT_THAT(Guid::New().ToString(), testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab].{16}"));
}

TEST(ForkedCopies, DrawTheirOwnIdentifiersAndFoldersAndAKilledOneLeavesNoFolderBehind) {
    static_cast<void>(Guid::New()); // the parent's state is under way before it forks
    int told[2];
    ASSERT_EQ(pipe(told), 0);
    KillAfter(std::chrono::microseconds(0), [&](int started) {
        const TempFolder kept; // a kill never lets it go
        const std::string said = Guid::New().ToString() + "\n" + kept.Path().string();
        // Signals the start only after the whole message is in the pipe, so the parent does not
        // read half of it.
        if (write(told[1], said.data(), said.size()) == static_cast<ssize_t>(said.size()))
            static_cast<void>(write(started, "!", 1));
        for (;;)
            pause();
    });
    // While the parent holds a writing end of its own, the reads below would never come to an end
    // of file.
    close(told[1]);
    std::string heard;
    std::array<char, 512> block{};
    for (ssize_t count; (count = read(told[0], block.data(), block.size())) > 0;)
        heard.append(block.data(), static_cast<std::size_t>(count));
    close(told[0]);
    const std::size_t end = heard.find('\n');
    ASSERT_NE(end, std::string::npos) << heard;
    const std::filesystem::path childFolder = heard.substr(end + 1);

    // A fork copies the generator's state, so without a fresh start in the child both would draw
    // the same identifier here.
    EXPECT_NE(heard.substr(0, end), Guid::New().ToString());
    // The child's folder must be gone once this one exists, and this one must be neither that
    // folder nor filled with its remains.
    const TempFolder next;
    EXPECT_NE(next.Path(), childFolder);
    EXPECT_TRUE(std::filesystem::is_empty(next.Path()));
    EXPECT_FALSE(std::filesystem::exists(childFolder));
}

TEST(Logging, ADisabledLineIsNotFormattedAndAListenerCannotReenter) {
    const LogSession session({.IsVerbose = false, .ErrorsToStderr = false});
    const LogCapture log;
    std::source_location origin;
    // Logs from inside a listener, which could call itself without end; "echo" must not show up
    // among the captured lines either.
    const LogListener echo([&](const LogEntry& entry) {
        origin = entry.Where;
        Log::Error("echo");
    });
    int count = 0;
    // Disabled in a session that is not verbose. Had it been formatted all the same, the counter
    // would stand at 2 in the next line.
    Log::Warning("{}", CountsFormatting{&count});
    Log::Error("{} {}", CountsFormatting{&count}, LogKind::Error);
    EXPECT_THAT(log.Lines(), ElementsAre("1 Error"));
    // The entry names the place of the logging call, not a place inside the logger.
    EXPECT_THAT(origin.file_name(), HasSubstr("BaseTests.cpp"));
}

TEST(Logging, TheFileIsStampedAndAppendedTo) {
    const TempFolder folder;
    // Each session closes before the next opens the same file, so the second must append and not
    // start over.
    for (const char* line : {"Started", "Started again"}) {
        const LogSession session({.File = folder / "game.log", .ErrorsToStderr = false});
        Log::Info("{}", line);
    }
    // Closing the session does not mean the file is complete, so it is read only after this wait.
    ASSERT_TRUE(AwaitLogKeepers(folder / "game.log"));
    const std::string stamp = StampPattern;
    EXPECT_THAT(ReadFile(folder / "game.log"),
                testing::MatchesRegex(PipeLinePattern + stamp + "Info: Started\n" + PipeLinePattern + stamp +
                                      "Info: Started again\n"));
}

TEST(LoggingThreads, LinesFromSeveralThreadsReachTheFileWholeAndInTheirOrder) {
    constexpr int Writers = 4;
    constexpr int Lines = 300;
    const TempFolder folder;
    {
        const LogSession session({.File = folder / "game.log", .ErrorsToStderr = false});
        // About a second and a quarter, and some of the lines are errors.
        std::vector<std::jthread> writers;
        // The writers are declared after the session, so they are joined before it closes and no
        // line comes too late.
        for (int writer = 0; writer < Writers; ++writer) {
            writers.emplace_back([writer] {
                for (int line = 0; line < Lines; ++line) {
                    if (line % 50 == 49)
                        Log::Error("writer {} line {}", writer, line);
                    else
                        Log::Info("writer {} line {}", writer, line);
                    std::this_thread::sleep_for(std::chrono::milliseconds(4));
                }
            });
        }
    }
    ASSERT_TRUE(AwaitLogKeepers(folder / "game.log"));
    std::array<int, Writers> next{};
    std::istringstream file(ReadFile(folder / "game.log"));
    for (std::string text; std::getline(file, text);) {
        // Skips lines that the writers did not send.
        if (text.find(" writer ") == std::string::npos)
            continue;
        int writer = -1;
        int line = -1;
        // Skips the three words before "writer". Skipped fields are not counted, so a whole line
        // gives 2, and a torn one fails.
        ASSERT_EQ(std::sscanf(text.c_str(), "%*s %*s %*s writer %d line %d", &writer, &line), 2) << text;
        ASSERT_TRUE(writer >= 0 && writer < Writers) << text;
        // Lines of different writers may mix freely, but those of one writer must count up from 0
        // without a gap or a repeat.
        EXPECT_EQ(line, next[writer]++) << text;
    }
    // Finds lines lost at the end of a writer's run, which leave no gap for the check above to
    // notice.
    EXPECT_THAT(next, testing::Each(Lines));
}

} // namespace
} // namespace Ember

/*
 * Exercises a set of small helpers one by one: table reading, time formatting, timers, a queue,
 * waiting on a future, paired observables, an event hub and a coin counter with a delayed display.
 * Time passes only when a test updates the timers or steps the scheduler, so the expected order of
 * callbacks is exact. Most tests collect what the callbacks report in a string or vector and
 * compare the whole sequence at the end, which catches calls that are extra as well as missing.
 * One test ties the hub to a real game's scene change instead of a hand-raised event.
 */
#include "Core/Unused/Bank/MetaValueData.h"
#include "Core/Unused/Collections/CustomQueue.h"
#include "Core/Unused/Csv/CsvReaderUtility.h"
#include "Core/Unused/Events/EventAggregator.h"
#include "Core/Unused/Events/ObservableExtensions.h"
#include "Core/Unused/Time/TimeUtility.h"
#include "Core/Unused/Time/TimerUtil.h"
#include "Core/Unused/Time/WaitHandleExtensions.h"
#include "Engine/Base/Observable.h"
#include "Engine/Base/Scheduler.h"
#include "Support/FakePlatform.h"
#include "Support/GameDriver.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct CsvUnit {
    std::string Name;
    int Health = 0;
    float Speed = 0;
    bool IsHero = false;
};
// Gives the reader the field names to match with the column names; C++ offers no such list by
// itself.
BOOST_DESCRIBE_STRUCT(CsvUnit, (), (Name, Health, Speed, IsHero))

TEST(CsvReaderTest, FillsRecordsByColumnName) {
    // The columns stand in another order than the fields, and Note has no field at all. Blanks
    // around 30 are ignored for a number but kept for the text " bow ". The empty line gives no
    // record, and inside quotes a doubled quote means one quote, while commas and line breaks are
    // plain text.
    const auto units = CsvReaderUtility::ReadFileToList<CsvUnit>("Speed,IsHero,Note,Health,Name\r\n"
                                                                 "1.5,True,, 30 , bow \r\n\r\n"
                                                                 "2,0,x,5,\"a \"\"b\"\",\nc\"");
    ASSERT_EQ(units.size(), 2u);
    EXPECT_THAT(units[0], testing::FieldsAre(" bow ", 30, 1.5f, true));
    EXPECT_THAT(units[1], testing::FieldsAre("a \"b\",\nc", 5, 2.0f, false));
}

TEST(CsvReaderTest, OneBadLineFailsTheRead) {
    const std::string header = "Name,Health,Speed,IsHero\n";
    // In turn: no rows, a number that is not one, an unknown truth value, too few cells, a quote
    // left open, and a header without all the fields.
    for (const std::string& text : {header, header + "a,many,1,true", header + "a,1,1,perhaps", header + "a,1",
                                    header + "\"a,1,1,true", std::string("Name\na")})
        EXPECT_ANY_THROW(CsvReaderUtility::ReadFile<CsvUnit>(text)) << text;
    // Both rows have the key "a"; a repeated key is an error and does not replace the first
    // record.
    EXPECT_ANY_THROW(
        (CsvReaderUtility::ReadFileToDictionary<std::string, CsvUnit>(header + "a,1,1,1\na,2,2,0", &CsvUnit::Name)));
}

TEST(CsvReaderTest, RowsOfTextsLoseTheirBlanks) {
    // The header is skipped, cells are trimmed and empty ones dropped, so an index counts only the
    // cells that remain: " a ,, 1" becomes {"a", "1"}. A row of blanks alone disappears before the
    // selectors could index into it.
    const auto values = CsvReaderUtility::ReadStringToDictionary<std::string, std::string>(
        "k,v\n a ,, 1\n , \n,b,2", [](const auto& row) { return row[0]; }, [](const auto& row) { return row[1]; });
    EXPECT_THAT(values, ElementsAre(Pair("a", "1"), Pair("b", "2")));
}

TEST(TimeUtilityTest, FormatsAndCountsDays) {
    using namespace TimeUtility;
    EXPECT_EQ(FormatMillisecondsToHoursMinSec(3723000), "01:02:03");
    // Hours do not wrap at a day: 360309 seconds are 100 hours and 309 seconds, which is 5 minutes
    // and 9 seconds.
    EXPECT_EQ(FormatMillisecondsToHoursMinSec(360309000), "100:05:09");
    EXPECT_EQ(ConvertMillisecondsToMinutes(119999), 1);
    EXPECT_EQ(GetCurrentDay(86399999, 0), 0);
    EXPECT_EQ(GetCurrentDay(86400000, 0), 1);
    // Days count from the second argument: 86400000 - 5 is just short of one full day.
    EXPECT_EQ(GetCurrentDay(86400000, 5), 0);
    // The whole day drops out and the result is in seconds, whatever the name says.
    EXPECT_EQ(GetTotalMilliseconds(std::chrono::sys_seconds(std::chrono::seconds(SecondsInDay + 3723))), 3723);

    FakeWallClock clock;
    clock.ZoneSeconds = 9 * 3600;
    // The argument counts seconds here. It falls at 22:13 UTC, and the nine hours of the zone
    // carry it past midnight to 07:13 on the next day.
    EXPECT_EQ(FormatMillisecondsToDayTime(1'700'000'000, clock), "2023.11.15 07:13");
}

TEST(TimerUtilTest, CallbacksMayStartAndStopTimers) {
    TimerUtil timers;
    std::string fired;
    timers.Start(2, [&] { fired += "b"; });
    // The timer started inside the callback has no delay, yet it waits for the next update, so the
    // first one yields "a" alone.
    timers.Start(1, [&] { fired += "a", timers.Start(0, [&] { fired += "c"; }); });
    timers.Update(1.5f);
    EXPECT_EQ(fired, "a");
    timers.Update(0.5f);
    // Of two timers due in the same update the one started later fires first, hence "c" before
    // "b".
    EXPECT_EQ(fired, "acb");

    timers.Start(1, [&] { fired += "x"; });
    // Started after "x" and so run before it; stopping all timers from a callback must also cancel
    // those still due in the running update.
    timers.Start(1, [&] { timers.StopAll(); });
    timers.Update(1);
    EXPECT_EQ(fired, "acb");
    EXPECT_EQ(timers.GetActiveTimersCount(), 0u);
}

TEST(CustomQueueTest, CanBeJumpedAndReadWhenEmpty) {
    CustomQueue<int> queue;
    queue.Enqueue(1);
    queue.EnqueueToFront(2);
    // A braced list is evaluated from left to right, so the calls run in the order written. Peek
    // leaves the 2 in place, and the last Dequeue finds the queue empty and returns a zero int.
    EXPECT_THAT((std::vector{queue.Peek(), queue.Dequeue(), queue.Dequeue(), queue.Dequeue()}),
                ElementsAre(2, 2, 1, 0));
}

TEST(WaitHandleTest, EndsWithTheSignalOrTheTimeOut) {
    Scheduler scheduler;
    std::promise<void> signal;
    const auto future = signal.get_future().share();
    const Task<bool> patient = WaitHandleExtensions::AsTask(scheduler, future);
    const Task<bool> hasty = WaitHandleExtensions::AsTask(scheduler, future, 0.1);
    for (int step = 0; step < 10; ++step)
        scheduler.Step();
    // Ten steps outlast the time-out of 0.1, which ends the wait with an exception and not with
    // false. The wait without a time-out on the same future goes on.
    EXPECT_THROW(hasty.Result(), OperationCancelled);
    EXPECT_FALSE(patient.IsDone());
    signal.set_value();
    scheduler.Step();
    EXPECT_TRUE(patient.Result());
}

TEST(ObservableExtensionsTest, PairsEveryEarlierValueWithEachNewOne) {
    Observable<int> a(1);
    Observable<char> b('x');
    std::vector<std::string> pairs;
    auto handle = ObservableExtensions::SubscribeOnTwoObservables(
        a, b, [&](int first, char second) { pairs.push_back(std::to_string(first) + second); });
    // Subscribing has already reported "1x". A new value on one side is paired with all values
    // seen so far on the other, so 'y' later gives both "1y" and "2y".
    a.Set(2);
    b.Set('y');
    handle.reset();
    a.Set(3);
    b.Set('z');
    EXPECT_THAT(pairs, ElementsAre("1x", "2x", "1y", "2y"));
}

TEST(EventAggregatorTest, ReachesEachLivingListenerOnceUntilTheSceneGoes) {
    Event<Scene> sceneUnloaded;
    EventAggregator hub(sceneUnloaded);
    std::string heard;
    auto a = std::make_shared<char>('a'), b = std::make_shared<char>('b'), c = std::make_shared<char>('c');
    // Adding a second time for the same listener has no effect. The callback copies the name and
    // does not hold the listener, so resetting b below really ends its life.
    for (const auto& listener : {a, b, a, c})
        hub.AddListener<int>(listener, [&heard, name = *listener](int) { heard += name; });
    hub.RegisterInject(a);

    hub.Invoke(1);
    // Events are told apart by exact type: a float does not reach listeners for int.
    hub.Invoke(1.0f);
    hub.Inject<char>([&](char& object) { heard += {'(', object, ')'}; });
    // The hub does not keep its listeners alive, so b drops out by dying and a by being released;
    // only c hears the 2.
    b.reset();
    hub.ReleaseListener(a.get());
    hub.Invoke(2);
    EXPECT_THAT(hub.DebugInfo(), testing::StartsWith("тип на который подписаны объекты int\n1Count \nchar\n\n"));
    sceneUnloaded.Raise(Scene::Core);
    hub.Invoke(3);
    EXPECT_EQ(heard, "abc(a)c");
}

TEST(EventAggregatorTest, ForgetsEveryListenerAsTheGameLeavesItsScene) {
    GameDriver game({.CompletedLevels = 1});
    game.Start();
    EventAggregator hub(game->View.SceneFlow.OnHide);
    int heard = 0;
    const auto listener = std::make_shared<char>();
    hub.AddListener<int>(listener, [&heard](int value) { heard += value; });
    hub.Invoke(1);
    game.Tap("PlayPlace/StartButton");
    game.WaitForScene(Scene::Core);
    hub.Invoke(2);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(hub.DebugInfo(), "");
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST(EventAggregatorTest, CarriesRequestsToKeepAList) {
    Event<Scene> sceneUnloaded;
    EventAggregator hub(sceneUnloaded);
    const auto list = std::make_shared<std::vector<int>>();
    hub.AddListener<Register<int>>(list, [&](const auto& request) { hub.RegisterEventObjectAtList(*list, request); });
    // Adding 2 twice keeps one entry, and removing 3, which was never added, does nothing.
    for (const auto& [object, add] : {std::pair(1, true), {2, true}, {2, true}, {1, false}, {3, false}})
        hub.RegisterObjectByEvent(object, add);
    EXPECT_THAT(*list, ElementsAre(2));
}

TEST(MetaValueDataTest, TheDisplayLagsByTimeOrUntilReleased) {
    Scheduler scheduler;
    MetaValueData coins(scheduler);
    FillFromJson(R"({"value": 25, "received": 40})", coins);
    std::vector<std::pair<std::int64_t, std::int64_t>> shown;
    const auto display =
        coins.ViewCoinsAmountChanged.Subscribe([&](auto from, auto to) { shown.emplace_back(from, to); });

    EXPECT_FALSE(coins.Spend(26, 0));
    EXPECT_TRUE(coins.Spend(10, 2));
    // The real value is already 15, but the display keeps 25 until the two seconds are over.
    EXPECT_EQ(coins.GetViewValue(), 25);
    while (shown.empty())
        scheduler.Step();
    EXPECT_NEAR(scheduler.Now(), 2.0, 0.02);

    coins.Add(-5, 0.0f);
    // Amounts added with a source stay off the display until that source is released.
    coins.Add(1, RewardSource::GAME_TASK);
    coins.Add(2, RewardSource::GAME_TASK);
    const Task<> release = coins.ReleaseDelayedStars(RewardSource::GAME_TASK, 0);
    scheduler.Step();
    EXPECT_THAT(shown, ElementsAre(Pair(25, 15), Pair(15, 10), Pair(11, 13)));
    // The value is 25 - 10 - 5 + 1 + 2 = 13. Only gains count as received, so that is 40 + 1 + 2 =
    // 43, and the -5 leaves it alone.
    EXPECT_EQ(ToJson(coins), R"({"value":13,"received":43})");
}

} // namespace
} // namespace Ember

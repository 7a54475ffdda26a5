/*
 * Drives ServerController with served replies and a hand-moved device clock to check when it
 * counts as online, which replies set its time and how the time runs on afterwards. Clock is an
 * optional so that Start can build a new controller over the same Users, Prefs and Machine, which
 * plays a restart. The scheduler advances through StepFor and StepUntil, the wall clock through
 * Machine.WallClock, and the tests rely on the two being separate.
 */
#include "Support/OnlineFixture.h"

namespace Ember {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr std::int64_t Hour = 3'600'000;
// The trailing 999 ms tell truncation from rounding: GetServerTimeInSeconds must give
// 1'800'000'000, not 1'800'000'001.
constexpr std::int64_t ServerNow = 1'800'000'000'999;

struct ServerClock : OnlineFixture {
    std::optional<ServerController> Clock;

    void Start() { Clock.emplace(Context, Machine.Device, Users, Logger); }
    void ServeTime(std::int64_t time) { Server.Serve("/", {.Body = std::to_string(time)}); }
    UserTimeSync Now() const { return Clock->GetServerTimeInMilliseconds(); }

    void Synchronise(const std::function<void()>& begin) {
        // The log may already hold lines of earlier starts, so the count is taken before `begin`
        // runs and one more line is awaited.
        const int before = Logged.Count("time synced");
        begin();
        ASSERT_TRUE(StepUntil([&] { return Logged.Count("time synced") > before; }));
    }
    void StartAndSynchronise() {
        Start();
        Synchronise([&] { Clock->OnInit(); });
    }
};

TEST_F(ServerClock, OnlyATimelySuccessIsOnlineAndOnlyANumberSetsTheClock) {
    const struct {
        ServerReply Reply;
        bool IsOnline;
        bool IsSync;
        std::string Warning;
    } cases[] = {
        {{.Body = " +1800000000999\n"}, true, true},
        {{.Body = "ok"}, true, false},
        {{.Body = "1800000000999 ms"}, true, false},
        {{.Body = "9223372036854775807"}, true, false},
        {{.Status = 503, .Body = "1800000000999"}, false, false},
        {{.Body = "1800000000999", .Fault = ServerFault::CutShort},
         false,
         false,
         "check internet ошибка HTTP-запроса: "},
        {{.Fault = ServerFault::Hang},
         false,
         false,
         "check internet: check internet: Запрос превысил заданное время ожидания."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.Reply.Body);
        // The shortened timeout stays in Settings for the rows that follow, so the hanging row has
        // to be the last.
        if (test.Reply.Fault == ServerFault::Hang)
            Context.Settings.StaticTimeout = 50ms;
        Server.Serve("/projects/emberhollow/timeChecker.php", test.Reply);
        StartAndSynchronise();
        EXPECT_EQ(Clock->CheckInternet(), test.IsOnline);
        EXPECT_EQ(Now().IsSync, test.IsSync);
        EXPECT_EQ(Now().ServerTime, test.IsSync ? ServerNow : Machine.WallClock.Utc.load());
        EXPECT_TRUE(Logged.Contains(test.Warning));
    }
}

TEST_F(ServerClock, BeforeTheFirstSynchronisationItRunsOnTheDeviceThenOnAnyCheck) {
    ServeTime(ServerNow);
    Start();
    Clock->ApplicationStart();
    EXPECT_TRUE(Clock->CheckInternet());
    EXPECT_EQ(Now().ServerTime, Machine.WallClock.Utc);

    ASSERT_TRUE(StepUntil([&] { return Now().ServerTime == ServerNow; }));
    EXPECT_EQ(Clock->GetServerTimeInSeconds().ServerTime, 1'800'000'000);
    Machine.WallClock.Advance(2s);
    // Only the 2000 ms of Advance may show in the server time; the 24 hours added to Utc stand for
    // a changed date on the device.
    Machine.WallClock.Utc += 24 * Hour;
    EXPECT_EQ(Now().ServerTime, ServerNow + 2000) << "the device's date has no say";
    EXPECT_FALSE(Now().IsSync);
}

TEST_F(ServerClock, RetriesAfterNineSecondsThenRestsAndExtrapolates) {
    Prefs.SetString("serverTimeOffset", "-60");
    StartAndSynchronise();
    // The first synchronisation ran with no number served, so this reply can only be picked up by
    // a retry.
    ServeTime(ServerNow);
    StepFor(8.9);
    const double nineSeconds = Scheduler.Now() + 0.1;
    EXPECT_EQ(Logged.Count("time synced"), 1);
    ASSERT_TRUE(StepUntil([&] { return Now().IsSync; }));
    EXPECT_GE(Scheduler.Now(), nineSeconds);
    // The stored offset of -60 counts minutes: 60 * 60'000 ms is the Hour taken off here.
    EXPECT_EQ(Users.User().ServerTime, ServerNow - Hour);

    Server.Serve("/", {.Status = 500});
    Machine.WallClock.Advance(1s);
    StepFor(299);
    EXPECT_TRUE(Now().IsSync);
    ASSERT_TRUE(StepUntil([&] { return !Now().IsSync; }));
    EXPECT_EQ(Now().ServerTime, ServerNow - Hour + 1000);
}

TEST_F(ServerClock, TheWatchLoopAnnouncesEachChange) {
    Version.SetStringVersion("1.0.1");
    Start();
    std::vector<bool> changes;
    const Subscription watch = Clock->InternetStateChanged.Subscribe([&](bool online) { changes.push_back(online); });
    ASSERT_TRUE(StepUntil([&] { return changes.size() == 1; }));
    Server.Serve("/projects/emberhollow-test/softupdates/timeChecker.php", {.Body = "1"});
    ASSERT_TRUE(StepUntil([&] { return changes.size() == 2; }));
    EXPECT_THAT(changes, ElementsAre(false, true));

    Machine.Device.HasNetwork = false;
    // Without a network the task is done on return, with no stepping, and these direct checks add
    // nothing to `changes`.
    const Task<bool> check = Clock->CheckInternetAsync();
    ASSERT_TRUE(check.IsDone());
    EXPECT_FALSE(check.Result() || Clock->CheckInternet());
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ServerClock, WithoutAHostItIsOfflineAtOnceAndSilent) {
    Context.Settings.StaticHost.clear();
    Start();
    EXPECT_FALSE(Clock->CheckInternet());
    Clock->OnInit();
    EXPECT_FALSE(Clock->CheckInternetAsync().Result());
    StepFor(20);
    EXPECT_EQ(Users.User().ServerTime, Machine.WallClock.Utc);
    EXPECT_THAT(Logged.Lines(), ElementsAre());
}

TEST_F(ServerClock, ANewTimeZoneIsAdoptedAfterFiveDays) {
    const struct {
        int Day;
        double DeviceHours;
        int AdoptedHours;
    } journey[] = {
        {0, 5.5, 5}, {1, 3, 5},    {5, 3, 5},   {6, 3, 3},   {7, -8, 3},
        {8, 3, 3},   {12, -8, -8}, {13, 1, -8}, {14, 2, -8}, {18, 1, -8},
    };
    // A different zone is dated from the first day it is seen and adopted five days later: 3 is
    // seen on day 1, still refused on day 5 and taken on day 6. Going back to the adopted zone on
    // day 8 does not restart the count for -8, but another candidate does, so 1 is not adopted on
    // day 18.
    for (const auto& stop : journey) {
        ServeTime(ServerNow + stop.Day * 24 * Hour);
        Machine.WallClock.ZoneSeconds = static_cast<int>(stop.DeviceHours * 3600);
        StartAndSynchronise();
        EXPECT_EQ(Now().ServerLocalTime - Now().ServerTime, stop.AdoptedHours * Hour) << "day " << stop.Day;
    }
}

} // namespace
} // namespace Ember

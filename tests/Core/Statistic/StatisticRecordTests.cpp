/*
 * Drives the statistic controllers on the fixture's hand-moved clock, preferences and user, and
 * compares the exact text of the records they produce. Controllers send through one shared context
 * to a recorder, which turns each event into a line of text and gives the event back to its pool.
 * Tests then compare a whole line or pick single fields out of it. The later tests watch the
 * outside attribution and analytics services instead, whose calls the fixture's machine lists as
 * strings. Fixture members depend on one another, so their order of declaration is also their
 * order of construction.
 */
#include "App/Composition/StatisticServices.h"
#include "Core/Statistic/StatisticEvents.h"
#include "Support/OnlineFixture.h"

#include <regex>

namespace Ember {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// Keeps each record as "server name?body".
struct RecordedStatistics final : IStatisticController {
    // The shared context hands this same pool to the controllers, so an event returned here can
    // serve again for a later record.
    StatisticEventsPool Pool;
    bool IsFirstRun = true;
    std::vector<std::string> Sent;

    bool IsInstall() const override { return IsFirstRun; }
    void Init() override {}
    void SendEvent(std::unique_ptr<BaseStatisticEvent> record) override {
        // The text has to be taken first, since the next line moves the event away and leaves the
        // pointer null.
        Sent.push_back(fmt::format("{}?{}", record->ServerName(), record->GetPostData()));
        Pool.Return(std::move(record));
    }
};

// Finds a field by the separator in front of it and reads up to the next ampersand, so a value may
// itself hold an equals sign. In "a?x=1&y=" the field y gives an empty string, while z gives
// "missing". The name goes into the pattern unescaped, so it must hold no regex signs.
std::string FieldOf(const std::string& record, const std::string& name) {
    std::smatch match;
    return std::regex_search(record, match, std::regex("[?&]" + name + "=([^&]*)")) ? match[1].str() : "missing";
}

struct StatisticRecords : OnlineFixture {
    static constexpr std::int64_t Now = 1'700'000'000;

    SoftUpdateController Patch{Context, Folders.PersistentData(), Logger};
    StatisticDataAccess Data{{Machine.WallClock, Prefs, Users, Patch,
                              [] { return StatisticGroups{9, {10, 11, 12, 13, 14, 15}}; }, "app.id", 3'000'000}};
    RecordedStatistics Statistics;
    StatisticContext Shared{Data, Statistics, Statistics.Pool};
    StatisticActionsController Actions{Shared};
    // A reference into the user, so assigning a whole new value to it replaces the data that the
    // controllers read.
    StatisticData& Profile = Users.User().StatisticData;

    /// Each record so far as its server name and the values of these fields.
    std::vector<std::string> Summary(std::initializer_list<const char*> fields) const {
        // Absent and empty fields are left out without a mark, so a line can be shorter than the
        // list of fields. A zero is still printed: a session counter of 0 shows as "0".
        std::vector<std::string> lines;
        for (const std::string& record : Statistics.Sent) {
            lines.push_back(record.substr(0, record.find('?')));
            for (const char* field : fields)
                if (const std::string value = FieldOf(record, field); value != "missing" && !value.empty())
                    lines.back() += " " + value;
        }
        return lines;
    }
};

// The first action fills name3, uuid3, int11 and str11, which the second leaves unset. Their
// empty, zero and nil values in the expected text show that nothing is carried over when events
// are reused.
TEST_F(StatisticRecords, AnActionHasEveryFieldInOrderAndNothingOfTheOneBefore) {
    // The install lies 47 hours, or 169200 seconds, back. With the 2.5 seconds added below, tsi is
    // 169202, and since that is less than two times 86400, day is 1.
    Profile = {.UserId = "u",
               .installVersion = 1'000'000,
               .installSoftVersion = 2,
               .installTime = Now - 47 * 3600,
               .DeckString = "a_1/b_2",
               .CollectionString = "c",
               .CurrencyString = "1:5"};
    Users.User().MaxCompletedLevel = 6;
    Prefs.SetInt("SoftUpdateVersion", 4);
    Machine.WallClock.ZoneSeconds = 3600;
    Actions.SendActionsEvent({.name1 = "x", .name3 = "x", .uuid3 = "x", .int11 = 1, .str11 = "x"});
    Machine.WallClock.Advance(2500ms);
    // Ampersand, plus and percent are escaped in the value, while the equals sign, the space and
    // the accented letter stay as they are.
    Actions.SendActionsEvent(
        {.name1 = "level", .actionType = "win", .name2 = "a&b=c+5% é", .uuid1 = "run", .int12 = -3, .str12 = "z"});

    const std::string& body = Statistics.Sent.back();
    // The device id is not known beforehand, so it is checked for its shape and then put into the
    // expected text. The session key is taken from the first record, which also proves that both
    // actions share one session.
    const std::string device = FieldOf(body, "device_id");
    EXPECT_THAT(device, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(body, "actions?name1=level&name2=a%26b=c%2B5%25 é&name3=&action=win&uuid1=run"
                    "&uuid2=00000000-0000-0000-0000-000000000000&uuid3=00000000-0000-0000-0000-000000000000"
                    "&int1=0&int2=0&int3=0&int4=0&int5=0&int6=0&int7=0&int8=0&int9=0&int10=0&int11=0&int12=-3"
                    "&str1=&str2=&str3=&str4=&str5=&str6=&str7=&str8=&str9=&str10=&str11=&str12=z"
                    "&server_time=0&server_date=0&client_time=1700000002&client_time_local=1700003602&user_id=u"
                    "&device_id=" +
                        device +
                        "&install_client_time=1699830800&install_client_date=1699830800&install_version=1000000"
                        "&install_soft_update=2&app_version=3000000&soft_update=4&session_key=" +
                        FieldOf(Statistics.Sent.front(), "session_key") +
                        "&session_counter=0&session_duration=2500&tsi=169202&day=1&game_tsi=2&event_index=1&group=9"
                        "&group_0=10&group_1=11&group_2=12&group_3=13&group_4=14&group_5=15&temp_int1=0&temp_int2=7"
                        "&temp_int3=0&temp_str1=1:5&temp_str2=c&temp_str3=a_1/b_2&app_id=app.id");
    // In-game time is kept in whole seconds, so 2.5 seconds count as 2, whereas session_duration
    // above is in milliseconds.
    EXPECT_EQ(Prefs.GetInt("InGameKey"), 2);
}

TEST_F(StatisticRecords, TheDeviceRecordIsCleanedAndCannotGainFields) {
    // In the model the comma becomes a full stop, and the hash, the closing bracket and the slash
    // are dropped. The name tries to add a second user_id, which its escaped ampersand prevents.
    Machine.Device.Hardware = {.Model = "Box #2, rev (a)/b", .Name = "me&user_id=x", .BatteryLevel = 0.35f};
    StatisticCapabilitiesController(Shared, Machine.Device).SendCapabilities();

    const std::string& body = Statistics.Sent.at(0);
    EXPECT_THAT(body, StartsWith("capabilities?device_model=Box 2. rev (ab&device_type="));
    EXPECT_THAT(body, HasSubstr("&battery_level=0.35&"));
    EXPECT_THAT(body, HasSubstr("&device_name=me%26user_id=x&"));
    EXPECT_THAT(body, HasSubstr("&supported_render_target_count=0&supports_2d_array_textures=0&"));
    EXPECT_THAT(body, HasSubstr("&available_memory=0&server_time=0&"));
    // 91 fields are joined by 90 ampersands. One left unescaped in a value would raise the count
    // to 91.
    EXPECT_EQ(std::ranges::count(body, '&'), 58 + 33 - 1);
}

// The consent record goes through the channel to the test server, not to the recorder, so it is
// absent from the summary at the end. It carries a nil user id, no device id and a client_time of
// 0, even though the profile already has a user.
TEST_F(StatisticRecords, AFirstRunReportsConsentInstallEnterAndAHeartbeat) {
    SwitchedServer connection;
    StatisticChannel channel(Http, {.Host = Server.Url()});
    StatisticGDPRController lifecycle(Shared, channel, connection, Scheduler);
    Server.Serve("/", {});
    Profile.UserId = "someone";

    lifecycle.SendGdprEvent("gdpr", "enterPoint", 7);
    // The request arrives on its own time, so the test waits for it before reading the body.
    ASSERT_TRUE(Eventually([&] { return !Server.Requests("/android/actions/").empty(); }));
    const std::string consent = Server.Requests().at(0).Body;
    EXPECT_THAT(consent, StartsWith("name1=gdpr&name2=&name3=&action=enterPoint&"));
    EXPECT_THAT(consent, HasSubstr("&client_time=0&client_time_local=1700000000"
                                   "&user_id=00000000-0000-0000-0000-000000000000&device_id=&"));
    EXPECT_THAT(consent, testing::EndsWith("&app_id=app.id&send_count=1"));

    Machine.WallClock.Advance(1200ms);
    lifecycle.SendInstallOrEnter();
    // The first online record still says 1, so it was made before this line; the heartbeat after
    // it says 0.
    connection.IsOnline = false;
    // The heartbeat has to come even while game time stands still. Just one fits into the 61
    // seconds.
    Scheduler.SetTimeScale(0);
    StepFor(61);
    EXPECT_THAT(Summary({"event_index", "loading_duration", "is_internet"}),
                ElementsAre("install 0", "enter 1 1200", "online 2 1", "online 3 0"));
    // The 1.2 seconds of loading do not move the install time, but they do move the last activity,
    // cut to one whole second.
    EXPECT_EQ(Profile.installTime, Now);
    EXPECT_EQ(Profile.lastActivityTime, Now + 1);
}

// Gaining focus for the first time sends nothing and starts no new session. After 10 seconds of
// play and an hour away, the return sends an enter record with counter 1, duration 0 and 10
// seconds in game. Five more seconds before quitting make 15; with the hour counted it would be
// 3615.
TEST_F(StatisticRecords, ComingBackIsANewSessionAndTimeAwayIsNotInGameTime) {
    StatisticEnterController sessions(Shared);
    sessions.OnApplicationFocus(true);
    Actions.SendActionsEvent({.name1 = "before"});
    Machine.WallClock.Advance(10s);
    sessions.OnApplicationFocus(false);
    Machine.WallClock.Advance(1h);
    sessions.OnApplicationFocus(true);
    Machine.WallClock.Advance(5s);
    sessions.OnApplicationQuit();

    EXPECT_THAT(Summary({"session_counter", "session_duration", "game_tsi"}),
                ElementsAre("actions 0 0 0", "enter 1 0 10"));
    EXPECT_NE(FieldOf(Statistics.Sent[0], "session_key"), FieldOf(Statistics.Sent[1], "session_key"));
    EXPECT_EQ(Prefs.GetInt("InGameKey"), 15);
}

// Adding to the largest int would overflow, which is undefined for signed numbers, so each count
// must stay where it is.
TEST_F(StatisticRecords, CountsFromDamagedPreferencesStopAtTheLargestNumber) {
    constexpr int Most = std::numeric_limits<int>::max();
    for (const char* key : {"EnterCount", "SessionCount", "InGameKey"})
        Prefs.SetInt(key, Most);
    // Built only after the preferences are filled, so that whatever it reads at its start is
    // already the largest number.
    StatisticDataAccess data{{Machine.WallClock, Prefs, Users, Patch, [] { return StatisticGroups{}; }, "app.id", 1}};
    Machine.WallClock.Advance(10s);
    data.IncrementEnterCount();
    data.IncrementSessionCount();
    data.UpdateLastInGameTime();
    for (const char* key : {"EnterCount", "SessionCount", "InGameKey"})
        EXPECT_EQ(Prefs.GetInt(key), Most) << key;
}

TEST_F(StatisticRecords, CardChangesAreReportedWithFreshSummaries) {
    UserGameData& game = Users.User().GameData;
    game.Collection.Units = {{"a", 2, 3, 4, Rarity::Common, UnitType::Unit}, {"b", 1}};
    game.Collection.Heroes = {{"h", 3, 0, 9, Rarity::Myth, UnitType::Hero}};
    // The second card is not in the collection, so the deck summary lists it without a level, as
    // "b_1/gone".
    game.Deck.Units = {{"b"}, {"gone"}};
    // Clears the deck and collection summaries. The upgrade record therefore shows neither, and
    // each change record already holds the summary made for that change.
    Profile = {.UserId = "u"};
    DeckStataController watcher(Users, Actions);
    watcher.OnInit();

    game.Collection.UnitUpgraded.Raise(game.Collection.Units[0]);
    game.Collection.CollectionChanged.Raise();
    game.Deck.DeckChanged.Raise();
    game.Collection.UnitAdded.Raise(game.Collection.Heroes[0]);
    EXPECT_THAT(
        Summary({"name1", "name2", "action", "int1", "int3", "str1", "str2", "str3", "str4", "temp_str2", "temp_str3"}),
        ElementsAre("actions unit upgrade 2 4 a Unit Common soft_currency", "actions deck build 0 0 a_2/b_1/h_3",
                    "actions deck build 0 0 a_2/b_1/h_3 b_1/gone",
                    "actions unit new 3 9 h Hero Myth gacha a_2/b_1/h_3 b_1/gone"));
}

using ErrorCaptureThreads = StatisticRecords;

TEST_F(ErrorCaptureThreads, ReportsEachPlaceAtMostOnceInFiveSeconds) {
    StatisticErrorsController capture(Shared, "OS 1", Logger);
    capture.Initialize();
    // All calls of this lambda log from one source line, so they count as the same place whatever
    // their text.
    const auto fail = [](const char* text) { Log::Error("{}", text); };

    Log::Warning("only a warning");
    fail("one, two");
    // Exactly five seconds is still too soon. The dropped error does not restart the wait: one
    // second later, six after the first report, the same place is reported again.
    Machine.WallClock.Advance(5s);
    fail("too soon");
    Log::Guard([] { throw std::runtime_error("elsewhere"); });
    Machine.WallClock.Advance(1s);
    fail("again");

    EXPECT_THAT(Summary({"error_condition", "os_version"}),
                ElementsAre("error one. two OS 1", "error elsewhere OS 1", "error again OS 1"));
    EXPECT_THAT(FieldOf(Statistics.Sent.at(0), "error_stack"), HasSubstr("(at StatisticRecordTests.cpp:"));
}

// One thread logs errors while the other rewrites the profile and the session key. Each record has
// to be built from a finished snapshot, never from a string that is being changed.
TEST_F(ErrorCaptureThreads, AnotherThreadSeesASnapshotWhileThePlayerChanges) {
    Profile.UserId = "u";
    Profile.DeckString = std::string(100, 'a');
    // Taken before capture begins, so that even the worker's first error finds the user "u".
    Data.TakeSnapshot();
    StatisticErrorsController capture(Shared, "", Logger);
    capture.Initialize();
    {
        // The thread joins at the end of this block, so the list of records is complete and no
        // longer written to when it is read below.
        const std::jthread worker([&] {
            for (int error = 0; error < 50; ++error) {
                // Six seconds pass the wait between reports from one place, so all 50 errors are
                // recorded.
                Machine.WallClock.Advance(6s);
                Log::Error("from a worker");
            }
        });
        for (int change = 0; change < 500; ++change) {
            Profile.DeckString = std::string(100, static_cast<char>('a' + change % 26));
            Data.TakeSnapshot();
            Data.UpdateSessionKey();
        }
    }
    EXPECT_THAT(Summary({"user_id"}), testing::AllOf(testing::SizeIs(50), testing::Each("error u")));
}

TEST(StackTrace, IsCleanedAndCut) {
    EXPECT_EQ(PrepareStackTrace("Run<int> () [0x00] in <0>:0 at a/b (//c:105)"), "Runint ()at a/bc:15)");
    EXPECT_EQ(PrepareStackTrace("Go (at <0>:0)"), "Go");
    EXPECT_THAT(PrepareStackTrace(""), StartsWith("Empty error stack! Environment = "));
    // The zeros go before the cut, and the cut counts characters, not bytes: 499 letters and one
    // two-byte letter make 500. A cut at 500 bytes would split that letter.
    EXPECT_EQ(PrepareStackTrace("00" + std::string(499, 'x') + "éé"), std::string(499, 'x') + "é");
}

struct OutsideServices : StatisticRecords {
    std::optional<AppsFlyerController> Attribution;

    // Stands for one run of the app: the old controller is destroyed and a new one starts, while
    // the user and the preferences stay. Clearing the list first leaves only the events of the new
    // run.
    void Start() {
        Machine.Outside.Events.clear();
        Attribution.emplace(AppsFlyerController::Services{&Machine.Outside, Users, Prefs, Statistics, Data, Version},
                            "SecretKey", Logger);
        Attribution->OnInit();
    }
    void SetUp() override { Profile = {.UserId = "u", .installTime = Now}; }
};

// The login event is sent once for a day, so a second start on day 0 repeats only the enter event,
// numbered on as 3. On day 4 there is a login but no enter event.
TEST_F(OutsideServices, RetentionIsReportedByDayAndNumberedAcrossRuns) {
    Start();
    EXPECT_THAT(Machine.Outside.SetUp,
                ElementsAre("key SecretKey", "debug false", "wait true", "session u", "wait false", "start"));
    EXPECT_THAT(Machine.Outside.Events,
                ElementsAre("#1 af_enter_0_day", R"(#2 af_login {"arguments":[{"key":"lt","value":"0"}]})"));
    Start();
    EXPECT_THAT(Machine.Outside.Events, ElementsAre("#3 af_enter_0_day"));

    Machine.WallClock.Advance(4 * 24h);
    // The count cannot grow past the largest int, so numbering begins again at 1.
    Prefs.SetInt("AppsFlyerSendCountKey", std::numeric_limits<int>::max());
    Start();
    EXPECT_THAT(Machine.Outside.Events, ElementsAre(R"(#1 af_login {"arguments":[{"key":"lt","value":"4"}]})"));
    EXPECT_FALSE(Logged.Contains("SecretKey"));
}

TEST_F(OutsideServices, AWonLevelReachesEachServiceThatIsReady) {
    Start();
    FacebookController appEvents(Machine.Outside, Version, Logger);
    FirebaseController analytics(Machine.Outside, Logger);
    ExternalController external(appEvents, *Attribution, analytics, Logger);
    Machine.Outside.FinishAppEventsStart(true);
    EXPECT_EQ(Machine.Outside.SetUp.back(), "activate");

    Machine.Outside.Events.clear();
    external.SendLevel(2);
    // The analytics check has not finished, so only the other two services get level 2.
    EXPECT_EQ(Machine.Outside.Events.size(), 2u);

    // Cleared before the check finishes, so a level 2 held back for analytics would show up in the
    // list below. It does not: levels sent too early are dropped.
    Machine.Outside.Events.clear();
    Machine.Outside.FinishAnalyticsCheck(true, "Available");
    external.SendLevel(3);
    EXPECT_THAT(Machine.Outside.Events,
                ElementsAre("fb_mobile_level_achieved fb_level=3",
                            R"(#4 af_level_achieved {"arguments":[{"key":"af_level","value":"3"}]})",
                            "level_completed level=3"));
}

TEST_F(OutsideServices, ConversionDataIsKeptInEitherFormAndRegistersOnce) {
    Start();
    Machine.Outside.Events.clear();
    // A copy of the callback, which can still be called after the controller is gone.
    const auto convert = Machine.Outside.Callbacks.OnConversionDataSuccess;
    const AppsFlyerAttribution& saved = Profile.AppsFlyerData.attribution;

    convert(R"({"media_source":"ads","is_paid":true})");
    EXPECT_TRUE(saved.media_source == "ads" && saved.is_paid);
    // The second form is a list of pairs in braces. It replaces the saved data as a whole, so
    // media_source from the JSON is gone, and an unknown name does no harm. The agency pair with
    // its second equals sign is not kept, nor is adset at the end.
    convert("{campaign=spring&unknown=1&agency=a=b&is_fb=true&adset=late}");
    EXPECT_EQ(saved.campaign, "spring");
    EXPECT_EQ(saved.media_source + saved.agency + saved.adset, "");
    // Two conversions give one registration, numbered 3 after the two events of the start.
    EXPECT_THAT(Machine.Outside.Events, ElementsAre(StartsWith("#3 af_complete_registration")));

    // With the controller destroyed the callback must do nothing. Had it still been handled, the
    // empty data would have replaced the campaign.
    Attribution.reset();
    convert("{}");
    EXPECT_EQ(saved.campaign, "spring");
}

} // namespace
} // namespace Ember

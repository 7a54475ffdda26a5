/*
 * Plays staged battles with the game's hosts pointed at a LoopbackServer, and checks what is sent
 * and how the game fares when replies fail. The first test splits each posted form into ordered
 * pairs and compares it whole with the pairs that Own and Expected build from the game's state.
 * Values that only the run knows, such as clock readings and the session key, are read back from
 * the posts. The second test installs a patch, then restarts the game against one kind of failure
 * after another and wins a wave each time.
 */
#include "Engine/Data/Files.h"
#include "Engine/Data/Hash.h"
#include "Engine/Data/Zip.h"
#include "Support/LoopbackServer.h"
#include "Support/StagedBattle.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

using Fields = std::vector<std::pair<std::string, std::string>>;

/// A form body as its pairs. Values keep "&" and "=" encoded, so the split is safe.
Fields Split(const std::string& body) {
    Fields fields;
    // Without a further "&" find gives npos, which is cut down to the body's size, so the last
    // pair ends there and start = size + 1 ends the loop. "a=1&b=2" gives pairs at 0 and 4 and
    // stops at 8; an empty body gives one pair of empty strings.
    for (std::size_t start = 0; start <= body.size();) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string pair = body.substr(start, end - start);
        const std::size_t equals = pair.find('=');
        // Only the first "=" splits. A pair without one becomes a name with an empty value.
        fields.emplace_back(pair.substr(0, equals), equals == std::string::npos ? "" : pair.substr(equals + 1));
        start = end + 1;
    }
    return fields;
}

std::string Value(const Fields& fields, const std::string& name) {
    // Takes the first field of that name. An absent one reads as "missing", which shows in a
    // failed comparison and makes std::stoi throw where a number is needed.
    const auto found = std::ranges::find(fields, name, &Fields::value_type::first);
    return found == fields.end() ? "missing" : found->second;
}

struct Action {
    std::string name1, name2, action, uuid1;
    // Slots left out are sent as 0 here and as empty strings for `strs`, since Own writes all
    // twelve of each. `ints` is indexed from 0 but `strs` by the field's number, so ints[4] and
    // strs[5] become int5 and str5.
    std::array<int, 12> ints{};
    std::map<int, std::string> strs;
};

const std::string NoId = "00000000-0000-0000-0000-000000000000";

/// What the player's profile gives every record that this run makes.
struct Profile {
    std::string UserId, DeviceId, SessionKey;
    // In seconds, like client_time; session_duration is in milliseconds.
    std::int64_t InstallTime = 0;
    Fields Groups;
};

/// The own fields of an "actions" record.
Fields Own(const Action& action) {
    // The order is part of the check, because ElementsAreArray compares position by position.
    Fields fields{{"name1", action.name1}, {"name2", action.name2}, {"name3", ""},  {"action", action.action},
                  {"uuid1", action.uuid1}, {"uuid2", NoId},         {"uuid3", NoId}};
    for (int slot = 0; slot < 12; ++slot)
        fields.emplace_back(fmt::format("int{}", slot + 1), std::to_string(action.ints[slot]));
    for (int slot = 1; slot <= 12; ++slot)
        fields.emplace_back(fmt::format("str{}", slot), action.strs.contains(slot) ? action.strs.at(slot) : "");
    return fields;
}

/// One whole body, its own fields first, as it has to be, but for the session's clock readings, which it takes from
/// `sent` once they are shown to agree with one another and with the install time.
Fields Expected(Fields fields, const Profile& profile, int eventIndex, int nextLevel,
                const std::array<std::string, 3>& summaries, const Fields& sent) {

    const std::int64_t now = std::stoll(Value(sent, "client_time"));
    const std::int64_t sinceInstall = now - profile.InstallTime;
    const std::int64_t session = std::stoll(Value(sent, "session_duration"));
    // With client_time 12 s after the install, session_duration has to lie between 12000 and
    // 12999.
    EXPECT_EQ(session / 1000, sinceInstall) << "the first session began at the install";
    const std::string install = std::to_string(profile.InstallTime);
    const Fields common{{"server_time", "0"},
                        {"server_date", "0"},
                        {"client_time", std::to_string(now)},
                        {"client_time_local", std::to_string(now)},
                        {"user_id", profile.UserId},
                        {"device_id", profile.DeviceId},
                        {"install_client_time", install},
                        {"install_client_date", install},
                        {"install_version", "1000000"},
                        {"install_soft_update", "0"},
                        {"app_version", "1000000"},
                        {"soft_update", "0"},
                        {"session_key", profile.SessionKey},
                        {"session_counter", "1"},
                        {"session_duration", std::to_string(session)},
                        {"tsi", std::to_string(sinceInstall)},
                        {"day", "0"},
                        {"game_tsi", std::to_string(sinceInstall)},
                        {"event_index", std::to_string(eventIndex)}};
    fields.insert(fields.end(), common.begin(), common.end());
    fields.insert(fields.end(), profile.Groups.begin(), profile.Groups.end());
    // send_count is copied from the post and so matches here by itself; for the battle's records
    // the caller checks that it grows.
    const Fields temporary{{"temp_int1", "0"},          {"temp_int2", std::to_string(nextLevel)},
                           {"temp_int3", "0"},          {"temp_str1", summaries[0]},
                           {"temp_str2", summaries[1]}, {"temp_str3", summaries[2]},
                           {"app_id", "emberhollow"},   {"send_count", Value(sent, "send_count")}};
    fields.insert(fields.end(), temporary.begin(), temporary.end());
    return fields;
}

/// A first battle, won in one wave, and the way back home, with every host at one loopback server.
TEST(PlayedBattleThreads, SendsTheExactBodiesInOrder) {
    LoopbackServer server;
    server.Serve("/projects/emberhollow/timeChecker.php", {.Body = "1800000000000"});
    server.Serve("/android/", {.Body = "ok"});
    StagedBattle game(
        {{.Units = {{"archer", 2, 1, 1}}}},
        {.EditSettings = [&server](Settings& hosts) { hosts.StaticHost = hosts.StatisticsHost = server.Url(); },
         .BlankHome = true});
    // A reference, so CurrencyString read after the battle shows the new balance, while
    // `summaries` keeps copies from before it.
    const StatisticData& statistics = game.User().StatisticData;
    const std::array<std::string, 3> summaries{statistics.CurrencyString, statistics.CollectionString,
                                               statistics.DeckString};
    const int enemyPower = game.Rules().Power.EnemyPowerRoundedUp();
    ASSERT_TRUE(game.WinFirstWave());
    const auto windowOpened = [&] {
        const std::vector<ServedRequest> posts = server.Requests("/android/actions/");
        return !posts.empty() && posts.back().Body.starts_with("name1=window&name2=CoreCompletedWindow");
    };
    ASSERT_TRUE(game.RunUntil(windowOpened));

    std::vector<Fields> sent;
    for (const ServedRequest& post : server.Requests("/android/"))
        if (post.Path != "/android/error/")
            sent.push_back(Split(post.Body));
    // What was sent before the end of loading is skipped: battle[0] is that loading record, and
    // battle[1] to battle[6] are the six actions compared below.
    const auto battle = std::ranges::find(sent, "EndLoading_Core", [](const Fields& f) { return Value(f, "mode"); });
    ASSERT_NE(battle, sent.end());
    ASSERT_EQ(sent.end() - battle, 7) << "level start, wave start and finish, level finish, balance and window";

    const LevelState& state = game.Level().LevelState;
    std::string device = game->Statistics.Data.GetDeviceIdentifier();
    std::erase(device, '-');
    // The group fields are taken from the loading record. Its one own field, mode, and the 19
    // common ones fill positions 0 to 19, so the seven group fields start at 20; a field added to
    // either set would shift them.
    const Profile profile{statistics.UserId, device, Value(*battle, "session_key"), statistics.installTime,
                          Fields(battle->begin() + 20, battle->begin() + 27)};
    ASSERT_EQ(profile.Groups.front().first, "group");
    const std::string run = state.Guid;
    const std::string deployment = state.UnitsStataString;
    const std::string upgrades = "gacha_0/melee_0/range_0/magic_0";
    // battle[3] is the wave's finish and battle[4] the level's; their seconds depend on the run,
    // so they are read back and only their order is checked.
    const int seconds[] = {std::stoi(Value(battle[3], "int5")), std::stoi(Value(battle[4], "int5"))};
    const auto finish = [&](const char* name, int second) {
        return Action{name,
                      "finish",
                      "win",
                      run,
                      {0, 1, enemyPower, 1, second, state.TotalOurDamage, state.TotalEnemyDamage, state.UnitSummonCount,
                       state.HeroSummonCount, state.MergeCount},
                      {{1, deployment}, {5, upgrades}}};
    };
    const Action expected[] = {
        {"level", "start", "", run, {1, 1, enemyPower}},
        {"wave", "start", "", run, {1, 1, enemyPower}, {{1, deployment}}},
        finish("wave", seconds[0]),
        finish("level", seconds[1]),
        {"balance", "Soft", "change", NoId, {50, 50 + static_cast<int>(state.Money())}, {{2, "REWARD_WINDOW"}}},
        {"window", "CoreCompletedWindow", "open", NoId},
    };
    EXPECT_EQ(deployment, "swordsman_1_3_2");
    EXPECT_LE(seconds[0], seconds[1]);
    EXPECT_GT(state.TotalOurDamage, 0);
    EXPECT_GT(state.Money(), 0);

    // The loading record took the index before, so the six actions run from firstIndex to
    // firstIndex + 5 and the way home continues at firstIndex + 6.
    const int firstIndex = std::stoi(Value(*battle, "event_index")) + 1;
    for (int record = 0; record < 6; ++record) {
        const Fields& body = battle[record + 1];
        std::array<std::string, 3> temporary = summaries;
        if (record >= 4) // the balance's own record already carries the new balance
            temporary[0] = statistics.CurrencyString;
        // temp_int2 moves from 1 to 2 with the balance record, so the level has to count as
        // completed before that record is made.
        EXPECT_THAT(body, ElementsAreArray(Expected(Own(expected[record]), profile, firstIndex + record,
                                                    record < 4 ? 1 : 2, temporary, body)))
            << "record " << record;
        // battle[record] is the post just before `body`, so the count must rise by one from post
        // to post, starting from the loading record.
        EXPECT_EQ(Value(body, "send_count"), std::to_string(std::stoi(Value(battle[record], "send_count")) + 1));
    }

    // Back home.
    game.Run(3.0f);
    game.Tap("ContinueButton");
    game.WaitForScene(Scene::Meta);
    ASSERT_TRUE(
        game.RunUntil([&] { return server.Requests("/android/").back().Body.starts_with("mode=EndLoading_Meta"); }));
    const std::vector<ServedRequest> posts = server.Requests("/android/");
    // `sent` leaves out posts to /android/error/ but `posts` does not, so this also demands that
    // there were none.
    ASSERT_EQ(posts.size(), sent.size() + 3);
    const std::array<std::string, 3> home{statistics.CurrencyString, summaries[1], summaries[2]};
    for (int record = 0; const char* mode : {"StartLoading_Meta", "StartLoadingComplete_Meta", "EndLoading_Meta"}) {
        const ServedRequest& post = posts[sent.size() + record];
        EXPECT_EQ(post.Path, "/android/loading/");
        const Fields body = Split(post.Body);
        EXPECT_THAT(body, ElementsAreArray(Expected({{"mode", mode}}, profile, firstIndex + 6 + record, 2, home, body)))
            << mode;
        ++record;
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

/// A patch is installed; then the server breaks in each way in turn, and every start still fights with the patch.
TEST(PlayedBattleThreads, EveryBrokenServerLeavesAGameThatPlaysWithWhatItHad) {
    LoopbackServer server;
    const std::string updates = "/projects/emberhollow/softupdates/android/1000000/";
    // StartAmount 77 serves as the mark of the patch: a battle that opens with 77 has read it.
    const std::string archive =
        WriteZip({{"core_gacha.json", R"({"StartAmount": 77, "WaveReward": 1, "RollPrice": 1})"}});
    server.Serve(updates + "update.json", {.Body = fmt::format(R"({{"version":3,"crc":"{:x}"}})", Crc32(archive))});
    server.Serve(updates + "3.zip", {.Body = archive});
    server.Serve("/projects/emberhollow/timeChecker.php", {.Body = "1800000000000"});
    server.Serve("/android/", {.Body = "ok"});
    // Captured by reference in EditSettings, so a later assignment reaches the settings when that
    // function runs again.
    std::string host = server.Url();
    StagedBattle game(
        {{.Units = {{"archer", 2, 1, 1}}}},
        {.EditSettings = [&host](Settings& hosts) { hosts.StaticHost = hosts.ApiHost = hosts.StatisticsHost = host; },
         .BlankHome = true});
    EXPECT_EQ(game.Level().BattleGachaState.Currency.Get(), 77);
    ASSERT_TRUE(game.WinFirstWave());

    const ServerReply faults[] = {{.Fault = ServerFault::Hang},
                                  {.Body = "1800000000000", .Fault = ServerFault::CutShort},
                                  {.Body = "<html>junk"},
                                  {.Status = 500}};
    // One pass more than there are faults: starts 0 to 3 meet a fault each, and start 4 a dead
    // address.
    for (int start = 0; start <= std::ssize(faults); ++start) {
        if (start < std::ssize(faults))
            server.Serve("/", faults[start]);
        else
            host = LoopbackServer::DeadUrl();
        game.Restart();
        game.Await(game->View.SceneFlow.SwitchSceneAsync(Scene::Core));
        game.WaitForDeployment();
        EXPECT_EQ(game.Level().BattleGachaState.Currency.Get(), 77) << "start " << start;
        ASSERT_TRUE(game.WinFirstWave());
        // The win before the loop completed level 1, so start 0 ends at 2 and start 4 at 6.
        EXPECT_EQ(game.User().MaxCompletedLevel, start + 2);
    }
    // What the game saved after all that reads back to the same bytes.
    ASSERT_NE(game.ReadSave(), nullptr);
    const std::string save = ReadTextFile(game.Folders.Files() / "state.json");
    // Parsing and writing again must give identical bytes, so no field may be lost or reformatted
    // on the way, and temp.json must hold the same text.
    EXPECT_EQ(ToJson(*ParseUserData(save, "save")), save);
    EXPECT_EQ(ReadTextFile(game.Folders.Files() / "temp.json"), save);
    EXPECT_THAT(game.Errors(), testing::Each(testing::HasSubstr("Statistic request failed")));
}

} // namespace
} // namespace Ember

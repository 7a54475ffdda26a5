/*
 * Plays a short visit to the home screen against a loopback statistics server, then compares the
 * records that arrived with what was tapped. Two helpers cut single fields out of a record's
 * form-encoded body. The visit comes first and the reading last: the test polls the server until
 * enough tab and chest records are in, checks their order, then looks into the chest's record and
 * compares it with the shards the player really gained.
 */
#include "Core/User/UserData.h"
#include "Support/GameDriver.h"
#include "Support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The leading fields of a record's body, up to its action: "tabs shop  tap".
std::string Head(const std::string& body) {
    std::string head;
    std::size_t start = 0;
    for (const char* field : {"name1=", "&name2=", "&name3=", "&action="}) {
        // Each search starts where the last value ended, so the fields must come in this order.
        const std::size_t at = body.find(field, start);
        // The whole body comes back, so a failed comparison shows the record as it was sent.
        if (at == std::string::npos)
            return body;
        const std::size_t value = at + std::strlen(field);
        const std::size_t end = body.find('&', value);
        // An empty field still adds its space: name1=chest with empty name2 and name3 and
        // action=open gives "chest   open", with three spaces.
        head += (head.empty() ? "" : " ") + body.substr(value, end - value);
        // Points at the '&' itself, because the next marker begins with it.
        start = end;
    }
    return head;
}

std::string Field(const std::string& body, const std::string& name) {
    // The leading '&' keeps the name from matching the tail of a longer one. It also means that
    // the body's first field is never found.
    const std::size_t at = body.find("&" + name + "=");
    if (at == std::string::npos)
        return "missing";
    // The 2 stands for '&' and '='. For str1 the value starts 6 characters after the match.
    const std::size_t value = at + name.size() + 2;
    // For the last field find gives npos, and substr then takes all that remains.
    return body.substr(value, body.find('&', value) - value);
}

/// What the home screen tells the statistics server as the player goes round it and into a battle.
TEST(HomeStatistics, TheTabsTheChestAndPlayAreReportedAsThePlayerUsesThem) {
    // Declared before the game, so it is still listening while the game shuts down.
    LoopbackServer server;
    server.Serve("/projects/emberhollow/timeChecker.php", {.Body = "1800000000000"});
    server.Serve("/android/", {.Body = "ok"});
    GameDriver game(
        {.CompletedLevels = 2,
         .EditNewPlayer =
             [](UserData& user) { user.UserCurrencyData.GetCurrencyDataByType(CurrencyType::Unit_Keys).SetValue(3); },
         .EditSettings = [&server](Settings& hosts) { hosts.StaticHost = hosts.StatisticsHost = server.Url(); }});
    game.Start();
    game.WaitForScene(Scene::Meta);
    game.Run(1);
    game.TapAndRun("ShopTab", 1);
    game.TapAndRun("UpgradesTab", 1); // locked: no record
    game.TapAndRun("UnitX1", 1);
    const auto shards = [&game] {
        int total = 0;
        for (const UserCardData& card : game.User().GameData.Collection.Units)
            total += card.ShardsCount;
        return total;
    };
    // Counted before the chest is opened, so the difference is what this chest gave.
    const int before = shards();
    game.TapAndRun("OpenButton", 1);
    game.Run(2);
    const int won = shards() - before;
    game.TapAndRun("CloseButton", 1);
    game.TapAndRun("HomeTab", 1);
    game.TapAndRun("PlayPlace/StartButton", 1);
    game.WaitForScene(Scene::Core);

    std::vector<std::string> bodies;
    const auto home = [&] {
        // The server returns all requests so far on each call, so the list is built anew or
        // records would appear twice.
        bodies.clear();
        for (const ServedRequest& post : server.Requests("/android/actions/"))
            if (const std::string head = Head(post.Body); head.starts_with("tabs") || head.starts_with("chest"))
                bodies.push_back(post.Body);
        // Seven is the number of records expected below; a surplus one would fail the exact match.
        return bodies.size() >= 7;
    };
    ASSERT_TRUE(game.RunUntil(home, 60.0f)) << server.Requests().size();
    std::vector<std::string> heads;
    std::ranges::transform(bodies, std::back_inserter(heads), Head);
    EXPECT_THAT(heads, ElementsAre("tabs home  show", "tabs shop  tap", "tabs shop  show", "chest   open",
                                   "tabs home  tap", "tabs home  show", "tabs home start_button tap"));

    // The chest names each shard it gave: the card, its kind, its rarity and one shard.
    const std::string& chest = bodies.at(3);
    EXPECT_EQ(Field(chest, "str1"), "gacha");
    EXPECT_EQ(Field(chest, "str2"), "level");
    const std::string keys = Field(chest, "str3");
    // Needed before the count below, where an empty text would pass for one shard: no slashes plus
    // one.
    ASSERT_GT(won, 0);
    // Entries are joined by '/', so three shards show two slashes.
    EXPECT_EQ(std::ranges::count(keys, '/') + 1, won) << keys;
    EXPECT_THAT(keys, testing::HasSubstr("_Unit_"));
    EXPECT_THAT(keys, testing::EndsWith("_1"));
    for (const std::string& body : bodies) {
        EXPECT_EQ(Field(body, "uuid1"), "00000000-0000-0000-0000-000000000000") << body;
        EXPECT_EQ(Field(body, "int1"), "0") << body;
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

} // namespace
} // namespace Ember

/*
 * Starts, restarts and quits the whole game against a loopback server and checks what it takes
 * from the network and what it keeps without it. The fixture points the game's hosts at the
 * server, offers a patch on request and turns the posts received into short readable records.
 * Tests usually change the server's replies or the stored files between two starts, then look at
 * the configuration, the requests or the log. What one start has stored is there for the next, so
 * the order of starts within a test matters.
 */
#include "Core/Locale/LanguageSource.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Model/LevelConfig.h"
#include "Core/Model/SystemModel.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Hash.h"
#include "Engine/Data/Zip.h"
#include "Support/GameDriver.h"
#include "Support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <regex>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The whole game, with every host at one loopback server.
struct OnlineGameThreads : testing::Test {
    const std::string Updates = "/projects/emberhollow/softupdates/android/1000000/";
    const std::string LocaleApi = "/emberhollow/locale/api/v2/";

    LoopbackServer Server;
    // The game's settings callback reads this when it runs, so a test can move the game to another
    // host by changing it before Start or Restart. It must be declared before Game, whose callback
    // uses it.
    std::string Host = Server.Url();
    GameDriver Game{{
        .EditSettings = [this](Settings& hosts) { hosts.StaticHost = hosts.ApiHost = hosts.StatisticsHost = Host; },
        .BlankScenes = true,
    }};

    void SetUp() override {
        Server.Serve("/projects/emberhollow/timeChecker.php", {.Body = "1800000000000"});
        Server.Serve("/android/", {.Body = "ok"});
    }

    void OfferPatch() {
        const std::string archive = WriteZip({
            {"core_gacha.json", R"({"StartAmount": 777, "WaveReward": 1, "RollPrice": 1})"},
            {"0.json", R"({"LevelConfig": {"Waves": [{"Units": [{"Name": "bomber", "Level": 1, "MergeLevel": 1}]}]}})"},
        });
        // The version names the archive, 3 for 3.zip, and the checksum is written in hex from the
        // very bytes served below, so the two replies have to change together.
        Server.Serve(Updates + "update.json", {.Body = fmt::format(R"({{"version":3,"crc":"{:x}"}})", Crc32(archive))});
        Server.Serve(Updates + "3.zip", {.Body = archive});
    }
    void ExpectPatched() {
        EXPECT_EQ(Game.Configs().GachaConfigs.StartAmount, 777);
        EXPECT_EQ(Game.User().LevelData->LevelConfig.Waves.at(0).Units.at(0).Name, "bomber");
    }

    /// The queued records that have arrived, errors apart, each as its kind and its labels.
    std::vector<std::string> Records() const {
        // A label counts just at the start of the body or after an ampersand, so a longer key that
        // ends in "mode" is not taken for it. A post to /android/loading/ with name1=showWorld
        // becomes "loading showWorld".
        static const std::regex label("(?:^|&)(?:name[123]|action|mode|enter_number)=([^&]+)");
        std::vector<std::string> records;
        for (const ServedRequest& post : Server.Requests("/android/")) {
            if (post.Body.starts_with("name1=gdpr") || post.Path == "/android/error/")
                continue;
            std::string& record = records.emplace_back(std::filesystem::path(post.Path).parent_path().filename());
            for (std::sregex_iterator match(post.Body.begin(), post.Body.end(), label), end; match != end; ++match)
                record += " " + (*match)[1].str();
        }
        return records;
    }
    // Reads the records again just when the number of posts has changed, because each reading runs
    // the pattern over all bodies. With 4 posts before and 5 now, exchange returns 4 and the list
    // is read; on the next poll it returns 5 and the reading is skipped.
    bool AwaitRecord(const std::string& record) {
        std::size_t seen = 0;
        return Game.RunUntil([&] {
            const std::size_t before = std::exchange(seen, Server.Requests("/android/").size());
            return seen != before && std::ranges::count(Records(), record) != 0;
        });
    }
};

TEST_F(OnlineGameThreads, APatchAppliesAtOnceAndOutlastsABrokenServer) {
    OfferPatch();
    Game.Start();
    ExpectPatched();

    const ServerReply faults[] = {{.Body = "<html>junk"},
                                  {.Body = "1800000000000", .Fault = ServerFault::CutShort},
                                  {.Fault = ServerFault::Hang}};
    for (const ServerReply& fault : faults) {
        // The root path covers every address, so the update check meets the fault as well and the
        // patch has to come from what the first start stored.
        Server.Serve("/", fault);
        Game.Restart();
        ExpectPatched();
    }

    Host = LoopbackServer::DeadUrl();
    // Imitates an unpacking that was interrupted: the folder holds broken JSON, and the start must
    // go on using the finished patch.
    const std::filesystem::path halfUnpacked = Game.Folders.PersistentData() / "updates/1000000.incoming";
    std::filesystem::create_directories(halfUnpacked);
    WriteFile(halfUnpacked / "core_gacha.json", "{");
    Game.Restart();
    ExpectPatched();
}

TEST_F(OnlineGameThreads, ALanguageTableIsUpdatedOnceAndNotAgain) {
    const std::string text(120, 'x');
    LanguageSource table{.Languages = {LanguageData{"en", "English"}}};
    table.Dictionary["Start_Button"] = {{text}, "Start_Button"};
    Server.Serve(LocaleApi + "get-locale", {.Body = table.Pack()});
    // Says yes just to a client that has no date yet. The ampersand matters: a body ending in
    // "date=1800000000" also ends in 0 but gets a no. So the first restart fetches the table, and
    // the second asks, is refused and shows the stored text.
    Server.Handle(LocaleApi + "has-update", [](const ServedRequest& request) {
        return ServerReply{.Body = request.Body.ends_with("&date=0") ? R"({"data":"yes"})" : R"({"data":"no"})"};
    });

    Game.Start();
    EXPECT_THAT(Server.Requests(LocaleApi), IsEmpty()) << "a fresh install has the newest texts";
    for (int start = 0; start < 2; ++start) {
        Game.Restart();
        EXPECT_EQ(LocalizationExtensions::Localize("Start_Button"), text);
    }
    EXPECT_EQ(Server.Requests(LocaleApi + "has-update").size(), 2u);
    EXPECT_EQ(Server.Requests(LocaleApi + "get-locale").size(), 1u);
}

TEST_F(OnlineGameThreads, TheRecordsOfAStartSurviveAHangingServerAndArriveInOrder) {
    Server.Serve("/android/", {.Fault = ServerFault::Hang});
    Game.Start();
    ASSERT_TRUE(AwaitRecord("capabilities"));
    Game.Run(1);
    Game.Quit();

    // Drops the posts that arrived while the server hung. They were not answered, so the game has
    // to send them again, and the list below starts with the first start's own "capabilities".
    Server.ForgetRequests();
    Server.Serve("/android/", {.Body = "ok"});
    Game.Start();
    ASSERT_TRUE(AwaitRecord("enter 2"));
    // Kept in a variable because each call of Records builds a new vector, and both iterators
    // below must come from the same one.
    const std::vector<std::string> records = Records();
    EXPECT_THAT(std::vector(records.begin(), std::ranges::find(records, "enter 2")),
                ElementsAre("capabilities", "install", "enter 1", "online", "loading EndLoading_Core",
                            "loading showWorld", "capabilities"));
}

TEST_F(OnlineGameThreads, AQueueFileDamagedByAKillCostsItsRecordsAndNotTheStart) {
    std::filesystem::create_directories(Game.Folders.Root);
    // The file opens with the readable part of an SQLite header, but the 5000 bytes of 0xFF after
    // it cannot be read as a database.
    WriteFile(Game.Folders.StatisticsDatabase(), "SQLite format 3" + std::string(5000, '\xFF'));
    Game.Start();
    ASSERT_TRUE(AwaitRecord("capabilities"));
    EXPECT_TRUE(Game.Logs.Contains("The statistics queue is damaged and is made anew"));
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

TEST_F(OnlineGameThreads, WithoutHostsNothingIsStoredAndThePlayerIsStillInstalled) {
    Host.clear();
    Game.Start();
    EXPECT_TRUE(Game->Statistics.Controller.IsInstall());
    EXPECT_NE(Game.User().StatisticData.installTime, 0);
    EXPECT_THAT(Game.User().ExpansionsData.value().Exp,
                testing::IsSupersetOf({ResourceGroup::core, ResourceGroup::gui}));
    EXPECT_FALSE(std::filesystem::exists(Game.Folders.StatisticsDatabase()));
    EXPECT_THAT(Game.Errors(), IsEmpty());

    const std::string shippedKey = "Qr7TvWmKd2PzXaLcYe9HsN";
    EXPECT_THAT(Game.Machine.Outside.SetUp, testing::Contains("key " + shippedKey));
    EXPECT_FALSE(Game.Logs.Contains(shippedKey));
}

} // namespace
} // namespace Ember

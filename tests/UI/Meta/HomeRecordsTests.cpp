#include "Core/User/UserData.h"
#include "Support/GameDriver.h"
#include "Support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <regex>

namespace Ember {
namespace {

using testing::IsEmpty;

/// The home screen with the statistics going to a loopback server.
struct HomeRecordsThreads : testing::Test {
    HomeRecordsThreads() {
        Server.Serve("/projects/emberhollow/timeChecker.php", {.Body = "1800000000000"});
        Server.Serve("/android/", {.Body = "ok"});
        game.Content.Write("configs/locations.json", R"({"Locations": [
          {"Index": 0, "LevelConfig": "0", "ResourceGroup": "location1"},
          {"Index": 1, "LevelConfig": "0", "ResourceGroup": "location1"},
          {"Index": 2, "LevelConfig": "0", "ResourceGroup": "location1"}]})");
        game.Options.EditNewPlayer = [](UserData& user) { user.GameData.CurrentLocationIndex = 2; };
    }

    /// The "actions" records that have arrived, each as its category, action, labels and first three texts.
    std::vector<std::string> Actions() const {
        static const std::regex slot("(?:^|&)(name1|action|name2|name3|str1|str2|str3)=([^&]*)");
        std::vector<std::string> actions;
        for (const ServedRequest& post : Server.Requests("/android/actions")) {
            std::map<std::string, std::string> fields;
            for (std::sregex_iterator match(post.Body.begin(), post.Body.end(), slot), end; match != end; ++match)
                fields[(*match)[1].str()] = (*match)[2].str();
            actions.push_back(fmt::format("{} {} [{}] [{}] [{}] [{}] [{}]", fields["name1"], fields["action"],
                                          fields["name2"], fields["name3"], fields["str1"], fields["str2"],
                                          fields["str3"]));
        }
        return actions;
    }
    /// Waits until the record has arrived.
    bool Arrived(const std::string& action) {
        return game.RunUntil([&] { return std::ranges::count(Actions(), action) == 1; }, 10);
    }

    LoopbackServer Server;
    GameDriver game{{.CompletedLevels = 1, .EditSettings = [this](Settings& hosts) {
                         hosts.StaticHost = hosts.StatisticsHost = Server.Url();
                         hosts.CommunityUrl = "https://example.invalid/join";
                     }}};
};

TEST_F(HomeRecordsThreads, TheEndOfContentWindowAndALevelRewardReportWhatHappened) {
    game.Start();
    game.WaitForScene(Scene::Meta);
    ASSERT_TRUE(game.RunUntil([&] { return game->View.Views.IsShowing(Window::CompleteGameWindow); }, 5));
    // Its opening, on the game's clock, takes no tap: on a busy machine its records may come before it has ended.
    game.Run(1);
    EXPECT_TRUE(Arrived("complete_game show [show] [] [] [] []"));
    EXPECT_TRUE(Arrived("discord show [] [] [] [] []"));
    game.Tap("DiscordButton");
    EXPECT_TRUE(Arrived("discord subscribe [] [] [] [] []"));
    game.Tap("CloseButton");
    EXPECT_TRUE(Arrived("complete_game close [close] [] [] [] []"));
    game.Run(1);

    game.Tap("LevelMark/RewardPopup");
    EXPECT_TRUE(Arrived("chest open [] [] [gacha] [meta_progress] [gold_50]"));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

} // namespace
} // namespace Ember

/*
 * Checks the strip of location chests on the home screen: which chests it shows, in what state,
 * and that a chest pays only once. Start prepares the player's progress, runs the game and shows
 * the strip, and Strip turns what is on screen into a short text to compare.
 */
#include "App/Composition/MetaProgressServices.h"
#include "Support/GameDriver.h"
#include "UI/GUI/Meta/ChestPanel.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using State = ChestPanelItem::ChestPanelItemState;

struct ChestStrip : testing::Test {
    // The highest argument is the index of the last completed location, with -1 for none. The
    // claimed indexes go into the save as rewards already taken.
    void Start(int highest, std::vector<int> claimed = {}) {
        // Captured by copy, because the lambda stays in the options after this call has returned.
        game.Options.EditNewPlayer = [highest, claimed](UserData& user) {
            user.GameData.MaxCompletedLocationIndex = highest;
            for (int index : claimed)
                user.GameData.LocationsRewards.push_back({index});
        };
        game.Start();
        game->View.Views.Show(UiPanel::MetaChestsPanel);
        game.Run(1.0f);
    }
    /// Location and state of each slot, in order.
    std::string Strip() const {
        auto* panel = game->View.Views.Get<ChestPanel>(UiPanel::MetaChestsPanel);
        if (!panel)
            return "none";
        std::string text;
        // Each chest becomes its location index and a letter, r for ready, o for opened and c for
        // anything else, so "0r 1c " is a ready chest followed by a closed one.
        for (const ChestPanelItem* chest : panel->Chests())
            text += fmt::format("{}{} ", chest->LevelIndex(),
                                chest->State() == State::Ready    ? "r"
                                : chest->State() == State::Opened ? "o"
                                                                  : "c");
        return text;
    }

    GameDriver game{{.CompletedLevels = 1, .BlankHome = true}};
};

TEST_F(ChestStrip, ANewPlayerSeesClosedChestsThatOnlyReport) {
    Start(-1);
    EXPECT_EQ(Strip(), "0c 1c 2c ");
    // Chest names and world labels count from 1, while location indexes count from 0: Chest1
    // stands for location 0.
    EXPECT_EQ(game.Text("Chest1/Text"), "World 1");
    game.Tap("Chest1");
    game.Run(1.0f);
    EXPECT_FALSE(game->View.Views.IsShowingAnyWindow());
    EXPECT_TRUE(game.User().GameData.LocationsRewards.empty());
}

TEST_F(ChestStrip, AReadyChestPaysOnceAndTheStripComesBackOpen) {
    Start(1);
    EXPECT_EQ(Strip(), "0r 1r 2c ");
    const std::int64_t gold = game.User().UserCurrencyData.GetValue(CurrencyType::Soft);
    game.Tap("Chest1");
    game.Run(1.0f);
    EXPECT_TRUE(game->View.Views.IsShowing(Window::RewardWindow));
    // The gold is added and the claim is saved while the reward window is still open, before
    // Collect is tapped. Quitting at this point loses nothing.
    EXPECT_EQ(game.User().UserCurrencyData.GetValue(CurrencyType::Soft), gold + 200);
    EXPECT_EQ(game.ReadSave()->GameData.LocationsRewards.size(), 1u);
    EXPECT_EQ(Strip(), "0o 1r 2c ");
    game.Tap("CollectButton");
    game.Run(1.0f);
    // Back on the home screen's own panels; the strip is not among them.
    game->View.Views.Show(UiPanel::MetaChestsPanel);
    game.Run(1.0f);
    EXPECT_EQ(Strip(), "0o 1r 2c ");
    game.Tap("Chest1");
    game.Run(1.0f);
    // Tapping the opened chest again must not add a second claim.
    EXPECT_EQ(game.User().GameData.LocationsRewards.size(), 1u);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST_F(ChestStrip, AClaimedPageGivesWayToTheNext) {
    // Five rewards: the second page holds 3 and 4, and its last slot keeps 2 from the first.
    Start(3, {0, 1, 2});
    // Location 3 is completed and unclaimed, so its chest is ready; 4 lies beyond the highest
    // completed one and stays closed.
    EXPECT_EQ(Strip(), "2o 3r 4c ");
}

} // namespace
} // namespace Ember

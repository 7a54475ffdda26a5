/*
 * Staged battles are fought to their end here, and the round banner, the result window and the
 * reports of a win are compared with the level state and configs behind them. Each test builds its
 * own game and sets up configs, keys or progress before the win, then reads labels by node name.
 * Two waves are needed to see the banner, which comes between them; a single wave leads straight
 * to the result.
 */
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Model/SystemModel.h"
#include "Core/View/IViewManager.h"
#include "Support/StagedBattle.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::IsEmpty;

const WaveConfig Archers{.Units = {{"archer", 2, 1, 1}}};

/// Two mechanics come with the first location; only one of them is announced.
constexpr std::string_view Mechanics = R"({
  "MechanicsUnlock": [
    {"Type": "X2Speed", "LocationIndex": 0, "LocaleKey": "mechanic_double_speed", "ShowUnlock": true},
    {"Type": "Rage", "LocationIndex": 0, "LocaleKey": "hud_defeat", "ShowUnlock": false},
    {"Type": "Elixirs", "LocationIndex": 1, "LocaleKey": "hud_victory", "ShowUnlock": true}
  ]
})";

std::string Localize(const std::string& term) {
    return LocalizationExtensions::Localize(term);
}

TEST(BattleResult, TheBannerAndTheWindowNameTheWaveChapterUnlocksAndRewardsAndContinueWaitsForItsButton) {
    StagedBattle game({Archers, Archers}, {.BlankHome = true});
    // The table is written before the restart so that the new run loads it; the count of 3 below
    // proves that it did.
    game.Content.Write("configs/core_model.json", Mechanics);
    game.Restart();
    game.WaitForDeployment();
    ASSERT_EQ(game.Configs().CoreModel.MechanicsUnlock.size(), 3U);
    // This one group has to win both waves, as nothing more is put on the field before the second.
    game.Put({"shieldbearer", 17, 10, 3});

    game.StartWave();
    ASSERT_TRUE(game.RunUntil([&] { return game.IsShown("CoreCompletedRound/WaveText"); }, 120.0f));
    EXPECT_EQ(game.Text("CoreCompletedRound/WaveText"), Localize("caption_wave") + " 1");
    EXPECT_EQ(game.Text("CoreCompletedRound/Reward"), std::to_string(game.Configs().GachaConfigs.WaveReward));
    game.ScreenshotIfAsked("round_banner");
    game.WaitForDeployment();

    game.StartWave();
    IViewManager& views = game->View.Views;
    ASSERT_TRUE(game.RunUntil([&] { return views.IsShowing(Window::CoreCompletedWindow); }, 120.0f));
    // Gold must be above zero, or the amount check below could pass on a bare "x 0".
    const int gold = game.Level().LevelState.Money();
    ASSERT_GT(gold, 0);
    EXPECT_EQ(game.Text("ChapterText"), Localize("Location_text") + " 1");
    // Only X2Speed is named: Rage has ShowUnlock false, and Elixirs belongs to location index 1,
    // while this chapter, shown as 1, has index 0.
    EXPECT_EQ(game.Text("UnlockText"), Localize("NewUnlockdots_title") + "\n" + Localize("mechanic_double_speed"));
    EXPECT_EQ(game.Text("GoldReward/Amount"), fmt::format("x {}", gold));
    EXPECT_FALSE(game.IsShown("UnitKeysReward"));
    EXPECT_FALSE(game.IsShown("HeroKeysReward"));
    EXPECT_EQ(game.Text("RewardCaption"), Localize("Reward_title"));

    // The button comes 0.9 s into the animation; a press before that is lost.
    game.Run(0.5f);
    game.Tap("ContinueButton");
    // This brings the animation to about 1.5 s, past the button's arrival at 0.9 s. Still being in
    // Core shows that the early tap was dropped, not kept for later.
    game.Run(1.0f);
    EXPECT_EQ(game.CurrentScene(), Scene::Core);
    game.ScreenshotIfAsked("result_unlock");
    game.Tap("ContinueButton");
    game.WaitForScene(Scene::Meta);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(BattleResult, TheCaptionOverGoldAndKeysSpeaksOfRewardsInThePlural) {
    StagedBattle game({Archers}, {.BlankHome = true});
    game.WaitForDeployment();
    game.Level().LevelState.UnitKeys = 2;
    ASSERT_TRUE(game.WinFirstWave());
    EXPECT_TRUE(game.IsShown("UnitKeysReward"));
    // A literal instead of a Localize call, so this holds only while the game runs in English.
    EXPECT_EQ(game.Text("RewardCaption"), "Rewards");
}

TEST(BattleResult, AWinIsReportedOutsideAsTheLevelThatWasWon) {
    StagedBattle game({Archers}, {.BlankHome = true});
    FakeOutsideServices& outside = game.Machine.Outside;
    outside.FinishAppEventsStart(true);
    outside.FinishAnalyticsCheck(true, "Available");
    // With 6 levels completed beforehand, the win makes it 7, and the reports must carry that new
    // number, not the old one.
    game.User().MaxCompletedLevel = 6;
    ASSERT_TRUE(game.WinFirstWave());
    EXPECT_EQ(game.User().MaxCompletedLevel, 7);
    const std::vector<testing::Matcher<const std::string&>> won{"fb_mobile_level_achieved fb_level=7",
                                                                testing::HasSubstr(R"("key":"af_level","value":"7")"),
                                                                "level_completed level=7"};
    // Other events may be present and order is ignored, but each of these needs its own match; the
    // middle one is sought as a fragment of a longer payload.
    EXPECT_THAT(outside.Events, testing::IsSupersetOf(won));
    EXPECT_TRUE(game.Logs.Contains("Send level 7"));
}

} // namespace
} // namespace Ember

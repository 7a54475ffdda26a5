/*
 * Plays the home screen and checks the level track with its rewards, the gold counter, the
 * captions, the hero who reacts to taps and the popup that leads back into battle. Most tests go
 * through Open, which sets the number of completed levels, lets the test edit the new player and
 * only then starts the game. Reward tables are likewise written before the start. Levels count
 * from 0 in the player's data and the tables but from 1 on the track. After each test on the
 * fixture no logged error may remain.
 */
#include "Core/Extensions/DigitExtensions.h"
#include "Core/User/UserData.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextLabel.h"
#include "Support/GameDriver.h"
#include "UI/GUI/Meta/MetaHero.h"
#include "UI/GUI/Meta/MetaPopups.h"
#include "UI/GUI/Meta/OpenIconWindow.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::int64_t Gold(const UserData& user) {
    return user.UserCurrencyData.GetValue(CurrencyType::Soft);
}

// The game is held but not yet started, so a test can still replace a config before it calls Open.
class HomePanels : public testing::Test {
protected:
    // A test that provokes an error on purpose has to clear the log itself, or it fails here.
    void TearDown() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    // The options have to be set before Start, which makes the player from them. An empty edit
    // leaves the player as created.
    void Open(int completedLevels, std::function<void(UserData&)> edit = {}) {
        game.Options.CompletedLevels = completedLevels;
        game.Options.EditNewPlayer = std::move(edit);
        game.Start();
        game.WaitForScene(Scene::Meta);
        game.Run(1);
    }

    /// Which marks show that part: "+" or "-", or the number for "Number".
    std::vector<std::string> Marks(std::string_view part) const {
        // One entry per mark, in the order of the track. A hidden number gives an empty string,
        // but the node "Number" itself must exist on each mark; other parts may be missing and
        // then count as "-".
        std::vector<std::string> shown;
        for (Node* mark : game.Get("Marks").Children()) {
            const Node* found = mark->FindChild(part);
            if (part == "Number")
                shown.push_back(found->IsActive() ? found->FindInChildren<TextLabel>()->GetText() : "");
            else
                shown.push_back(found && found->IsActive() ? "+" : "-");
        }
        return shown;
    }

    GameDriver game;
};

// After 13 wins the player is on level 14, so the second ten shows. Claimed levels 10 and 12 are
// the open chests at 11 and 13, while 12 and 14 are reached and still wait.
TEST_F(HomePanels, TheTrackShowsTheTenLevelsAroundThePlayersAndFillsOverThem) {
    Open(13, [](UserData& user) {
        user.GameData.RewardsData.ClaimedLevelRewards = {10, 12};
        for (int level = 0; level < 10; ++level)
            user.GameData.RewardsData.ClaimedLevelRewards.push_back(level);
    });
    EXPECT_THAT(Marks("Number"), ElementsAre("11", "12", "13", "14", "15", "16", "17", "18", "19", "20"));
    const Slider& slider = game.Get("LevelTrack/Progress").Get<Slider>();
    // Level 14 gives 14 / 10 = 1.4. The track of the second ten runs from 1 to 2, so the bar is
    // 0.4 full.
    EXPECT_FLOAT_EQ(slider.Value(), 1.4f);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.4f);
    EXPECT_THAT(Marks("RewardPopup/ChestOpen"), ElementsAre("+", "-", "+", "-", "-", "-", "-", "-", "-", "-"));
    EXPECT_THAT(Marks("RewardPopup/ChestIcon"), ElementsAre("-", "+", "-", "+", "-", "-", "-", "-", "-", "-"));
}

TEST_F(HomePanels, AReachedRewardStaysOnTheTrackWhenThePlayerMovesOnUntilItIsClaimed) {
    // Levels 8 and 9 are unclaimed, the marks 9 and 10. They keep the first ten on the screen
    // although the player is already on level 11, and the bar is full.
    Open(10, [](UserData& user) { user.GameData.RewardsData.ClaimedLevelRewards = {0, 1, 2, 3, 4, 5, 6, 7}; });
    EXPECT_THAT(Marks("Number"), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));
    EXPECT_FLOAT_EQ(game.Get("LevelTrack/Progress").Get<Slider>().NormalizedValue(), 1.0f);
    EXPECT_THAT(Marks("RewardPopup/ChestIcon"), ElementsAre("-", "-", "-", "-", "-", "-", "-", "-", "+", "+"));

    const std::int64_t gold = Gold(game.User());
    // The tenth mark is child 9, and 9 is also the level that must then be listed as claimed.
    game.Tap(game.PointOf(*game.Get("Marks").Children()[9]->FindChild("RewardPopup")));
    game.Run(0.3f);
    EXPECT_EQ(Gold(game.User()), gold + 1000);
    EXPECT_THAT(game.User().GameData.RewardsData.ClaimedLevelRewards, testing::Contains(9));
}

// The chest at level 1 was reached long ago but cannot be paid. If it held the track as an
// unclaimed reward does, the first ten would stay for good; instead 11 to 20 show, where only
// level 12 has a reward, at mark 13.
TEST_F(HomePanels, ARewardThatCannotBePaidKeepsTheTrackOnNoEarlierTen) {
    game.Content.Write("configs/level_rewards.json", R"({"LevelRewards": [
        {"Level": 1, "Rewards": [{"Type": "Chest", "Amount": 1}]}, {"Level": 12, "Rewards": [{"Type": "Gold", "Amount": 5}]}]})");
    Open(12);
    EXPECT_THAT(Marks("Number"), ElementsAre("", "", "13", "", "", "", "", "", "", ""));
}

TEST_F(HomePanels, BeforeTheFirstWinOnlyTheFirstRewardIsReached) {
    // Goes to the home screen by an explicit switch instead of through Open, with no number of
    // completed levels set. One level of ten is reached, hence 0.1.
    game.Start();
    game.Await(game->View.SceneFlow.SwitchSceneAsync(Scene::Meta));
    game.Run(1);
    EXPECT_FLOAT_EQ(game.Get("LevelTrack/Progress").Get<Slider>().NormalizedValue(), 0.1f);
    EXPECT_THAT(Marks("RewardPopup/ChestIcon"), ElementsAre("+", "-", "-", "-", "-", "-", "-", "-", "-", "-"));
}

// A reward is paid whole or not at all: the chest in level 0 also holds back the 50 gold beside
// it, and the level is not marked as claimed. The two sums of level 2 are paid together, 70 + 30 =
// 100.
TEST_F(HomePanels, ALevelWithoutARewardShowsNoNumberAndOneThatCannotBePaidPaysNothing) {
    game.Content.Write("configs/level_rewards.json", R"({"LevelRewards": [
        {"Level": 0, "Rewards": [{"Type": "Gold", "Amount": 50}, {"Type": "Chest", "Amount": 1}]},
        {"Level": 2, "Rewards": [{"Type": "Gold", "Amount": 70}, {"Type": "Gold", "Amount": 30}]}]})");
    Open(3);
    EXPECT_THAT(Marks("Number"), ElementsAre("1", "", "3", "", "", "", "", "", "", ""));
    EXPECT_THAT(Marks("RewardPopup"), ElementsAre("+", "-", "+", "-", "-", "-", "-", "-", "-", "-"));
    const std::int64_t gold = Gold(game.User());

    game.Tap("LevelMark/RewardPopup");
    game.Run(1);
    EXPECT_THAT(game.Logs.Errors(), testing::Contains(testing::HasSubstr("LevelRewardType")));
    // The error was expected, so it is cleared before TearDown looks at the log.
    game.Logs.Clear();
    EXPECT_EQ(Gold(game.User()), gold);
    EXPECT_THAT(game.User().GameData.RewardsData.ClaimedLevelRewards, IsEmpty());

    EXPECT_THAT(Marks("RewardPopup/ChestIcon"), ElementsAre("+", "-", "+", "-", "-", "-", "-", "-", "-", "-"));

    game.Tap(game.PointOf(*game.Get("Marks").Children()[2]->FindChild("RewardPopup")));
    game.Run(0.3f);
    EXPECT_EQ(Gold(game.User()), gold + 100);
    EXPECT_THAT(game.User().GameData.RewardsData.ClaimedLevelRewards, ElementsAre(2));
}

TEST_F(HomePanels, TheGoldCounterCountsToEachNewBalance) {
    Open(1);
    // Up, down, and far beyond the whole numbers that a float holds.
    for (const std::int64_t change : {1000LL, -40LL, 3'000'000'100LL, 200LL, -300LL}) {
        const std::int64_t gold = Gold(game.User());
        UserCurrencyData& balance = game.User().UserCurrencyData;
        if (change > 0)
            balance.Add(CurrencyData(CurrencyType::Soft, change), "", RewardSource::NONE);
        else
            ASSERT_TRUE(balance.SpendMoney(CurrencyData(CurrencyType::Soft, -change), "", 0, RewardSource::NONE));
        // The counter is caught on its way after 0.25 seconds and must have arrived by 0.55.
        game.Run(0.25f);
        std::string shown = game.Text("Gold/Value");
        // stoll stops at the first comma and would read "1,040" as 1.
        std::erase(shown, ',');
        const std::int64_t halfway = std::stoll(shown);
        // The smaller and the larger of the two balances are the limits, as the count may go
        // either way.
        EXPECT_GT(halfway, std::min(gold, gold + change)) << change;
        EXPECT_LT(halfway, std::max(gold, gold + change)) << change;
        game.Run(0.3f);
        EXPECT_EQ(game.Text("Gold/Value"), DigitExtensions::WholeNumber(gold + change)) << change;
    }
}

TEST_F(HomePanels, TheTopPanelsShowRankPowerStageAndBestWave) {
    // The powers add up to 15.7 and show as 16. Four completed levels make the next battle the
    // fifth.
    Open(4, [](UserData& user) {
        user.GameData.MaxCompletedWaves = 7;
        user.UpgradesData.CurrentLevel = 3;
        user.GameData.UserDeploymentData.DeployedUnits = {{.Power = 10.2f}, {.Power = 5.5f}};
    });
    EXPECT_EQ(game.Text("RankText"), "Defender 3");
    EXPECT_EQ(game.Text("PowerText"), "16");
    EXPECT_EQ(game.Text("StageTitle"), "Battle 5");
    EXPECT_EQ(game.Text("BestResult"), "<color=yellow>Best wave:</color> 7");
}

// A blank parts a caption from its value, except after a full-width colon, which leaves its own room.
TEST(HomeCaptions, PartACaptionFromItsValueAsTheLanguageWrites) {
    struct Case {
        const char* Language;
        const char* Best;
        const char* Explored;
        const char* Unlocked;
    };
    for (const Case& with :
         {Case{"English", "<color=yellow>Best wave:</color> 7", "Explored: 40%", "Unlocked: Upgrades"},
          Case{"Japanese", "<color=yellow>最高ウェーブ：</color>7", "探索率：40%", "解放：強化"},
          Case{"Portuguese", "<color=yellow>Melhor onda:</color> 7", "Explorado: 40%", "Desbloqueado: Melhorias"}}) {
        GameDriver game({.CompletedLevels = 4, .EditNewPlayer = [](UserData& user) {
                             user.GameData.MaxCompletedWaves = 7;
                             user.GameData.MaxPercentPassed = 40;
                         }});
        // The language is set on the device before the start, so the texts come up in it from the
        // beginning.
        game.Machine.Device.Language = with.Language;
        game.Start();
        game.WaitForScene(Scene::Meta);
        game.Run(1);
        game->View.Views.Show(UiPanel::MetaLocationNamePanel);
        EXPECT_EQ(game.Text("BestResult"), with.Best);
        EXPECT_EQ(game.Text("TilesText"), with.Explored);
        game->View.Views.Show(Window::OpenIconWindow, {.Argument = OpenIconItem{.MetaTab = MetaTabs::Upgrades}});
        game.Run(0.5f);
        EXPECT_EQ(game.Text("OpenText"), with.Unlocked);
        EXPECT_THAT(game.Errors(), IsEmpty()) << with.Language;
    }
}

TEST_F(HomePanels, TheHeroStartlesOnceATapAndFallsAtTheSixth) {
    Open(1);
    const auto& hero = *game.Get("warden").Find<MetaHero>();
    const Animator& skeleton = *game.Get("warden").FindInChildren<Animator>();
    // Only the first of these taps counts; those made while the hero is still moving are ignored.
    // Otherwise the sixth would already make him fall.
    for (int tap = 0; tap < 6; ++tap)
        game.Tap("HeroTap");
    EXPECT_EQ(skeleton.CurrentClip(), "Skill");
    ASSERT_TRUE(game.RunUntil([&] { return !hero.IsAnimating(); }, 10));

    // Begins with the startle above, so five more taps, each made after he has come to rest, bring
    // the count to six and the fall.
    std::vector<std::string> clips{"Skill"};
    for (int tap = 0; tap < 5; ++tap) {
        game.Tap("HeroTap");
        clips.emplace_back(skeleton.CurrentClip());
        ASSERT_TRUE(game.RunUntil([&] { return !hero.IsAnimating(); }, 10));
    }
    EXPECT_THAT(clips, ElementsAre("Skill", "Skill", "Skill", "Skill", "Skill", "Die"));
    EXPECT_EQ(skeleton.CurrentClip(), "Idle");
}

TEST_F(HomePanels, TheHeroGetsUpThreeSecondsAfterHisFall) {
    Open(1);
    const Animator& skeleton = *game.Get("warden").FindInChildren<Animator>();
    auto& hero = *game.Get("warden").Find<MetaHero>();
    for (int tap = 0; tap < 5; ++tap) {
        // Clicks the hero directly and waits for him to rest each time, since a click during the
        // movement would not count towards the fall.
        hero.Click();
        ASSERT_TRUE(game.RunUntil([&] { return !hero.IsAnimating(); }, 10));
    }
    hero.Click();
    // The two checks enclose the three seconds: 2.8 after the fall's clip he still lies, and at
    // 3.2 he is up.
    game.Run(skeleton.ClipLength("Die") + 2.8f);
    EXPECT_EQ(skeleton.CurrentClip(), "Die");
    game.Run(0.4f);
    EXPECT_EQ(skeleton.CurrentClip(), "Idle");
}

TEST_F(HomePanels, TheLocationCaptionAndTheReloadPopup) {
    Open(1, [](UserData& user) {
        user.GameData.LocationCounter = 1;
        user.GameData.MaxPercentPassed = 40;
    });
    game->View.Views.Show(UiPanel::MetaLocationNamePanel);
    EXPECT_EQ(game.Text("TilesText"), "Explored: 40%");
    EXPECT_THAT(game.Text("LocationText"), testing::StartsWith("2. "));
    game.User().GameData.LastLocationCompleted = true;
    // The flag was set after the panel had been shown, so its texts have to be made again.
    game->View.Views.Get<LocationNamePanel>(UiPanel::MetaLocationNamePanel)->TranslateTerms();
    EXPECT_EQ(game.Text("LocationText"), "New worlds");
    EXPECT_EQ(game.Text("TilesText"), "Coming soon");

    auto& logo = *game->View.Views.Show(UiPanel::MetaReloadPopup).GetNode().FindInChildren<LogoPopupView>();
    game.Run(0.5f);
    // The task is held while it runs: after one step the logo is up, and when the task is done the
    // logo is gone. With None there is nothing to wait for, and the task is finished at once.
    const Task<> shown = logo.ShowAsync(LogoPopupType::BigWin);
    game.Step();
    EXPECT_TRUE(game.IsShown("BigWinLogo"));
    EXPECT_FALSE(game.IsShown("BadLuckLogo"));
    game.Await(shown);
    EXPECT_FALSE(game.IsShown("BigWinLogo"));
    EXPECT_TRUE(logo.ShowAsync(LogoPopupType::None).IsDone());

    game.Tap("ExitButton");
    game.Run(1);
    EXPECT_FALSE(game->View.Views.IsShowing(UiPanel::MetaReloadPopup));
    // The exit button has closed the popup, so it is shown a second time to try the other button,
    // which goes on to the Core scene.
    game->View.Views.Show(UiPanel::MetaReloadPopup);
    game.Run(0.6f);
    game.Tap("ContinueButton");
    game.WaitForScene(Scene::Core);
}

} // namespace
} // namespace Ember

#include "Core/Model/SystemModel.h"
#include "Engine/Render/VirtualCamera.h"
#include "Engine/Ui/Button.h"
#include "Support/BattleFromHome.h"
#include "Support/StagedBattle.h"

#include <gmock/gmock.h>

#include <map>

namespace Ember {
namespace {

using testing::IsEmpty;

const WaveConfig Archers{.Units = {{"archer", 2, 1, 1}}};

/// Battles played only through what a player can tap and drag on the HUD and the field.
class BattleHud : public testing::Test {
protected:
    BattleHud() : game({Archers, Archers}, {.BlankHome = true}) {}

    void TearDown() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    int Currency() const { return game.Level().BattleGachaState.Currency.Get(); }
    bool CanPress(std::string_view button) const { return game.Get(button).FindInChildren<Button>()->Interactable; }
    int Groups() const {
        int groups = 0;
        for (int zone = 0; zone < 20; ++zone)
            groups += game.On(zone) != nullptr;
        return groups;
    }

    /// Taps Start and fights until the banner or the result window comes.
    void Fight() {
        game.Tap("StartButton");
        ASSERT_EQ(game.Level().LevelState.CurrentBattleState.Get(), BattleState::Battle);
        ASSERT_TRUE(game.RunUntil(
            [this] { return game.IsShown("CoreCompletedRound") || game.IsShown("ContinueButton"); }, 180.0f));
    }

    void Continue() {
        game.Run(1.5f); // the button comes with the window's animation
        game.Tap("ContinueButton");
        game.WaitForScene(Scene::Meta);
    }

    void OpenNextBattle() {
        game.Await(game->View.SceneFlow.SwitchSceneAsync(Scene::Core));
        game.WaitForDeployment();
    }

    StagedBattle game;
};

TEST_F(BattleHud, BattlesAreRolledMergedUpgradedSummonedPausedWonLostAndLeft) {
    // Rolls pay for a deck card each, until the purse is too thin for another.
    const int price = game.Configs().GachaConfigs.RollPrice;
    EXPECT_FALSE(CanPress("StartButton"));
    game.Tap("RollButton");
    EXPECT_EQ(Groups(), 1);
    EXPECT_TRUE(CanPress("StartButton"));
    EXPECT_EQ(game.Text("DeploymentPanel/Currency/Value"), std::to_string(Currency()));

    // One class line bought in the upgrades panel; its popup shows the new level.
    game.Tap("UpgradesButton");
    game.Run(1.0f);
    game.Tap("CoreUpgradesPanel/Melee/HintButton");
    const std::string next = game.Text("UnitStatsPopup/Row1/Upgraded");
    const int purse = Currency();
    game.Tap("CoreUpgradesPanel/Melee/UpgradeButton");
    EXPECT_LT(Currency(), purse);
    EXPECT_EQ(game.Text("CoreUpgradesPanel/Melee/Current"), next);
    EXPECT_EQ(game.Text("UnitStatsPopup/Row1/Current"), next);
    // An open popup leaves the close button free.
    game.Tap("CoreUpgradesPanel/Gacha/HintButton");
    EXPECT_TRUE(game.IsShown("GachaStatsPopup"));
    game.Tap("CoreUpgradesPanel/CloseButton");
    game.Run(1.0f);
    EXPECT_FALSE(game.IsShown("CoreUpgradesPanel"));

    for (int rolls = 0; rolls < 10 && Currency() >= price; ++rolls)
        game.Tap("RollButton");
    EXPECT_FALSE(CanPress("RollButton"));
    const int rolled = Groups();

    // A sale through the button over the tapped group refunds it and reopens the roll.
    int sold = 0;
    while (game.On(sold) == nullptr)
        ++sold;
    const int refund = game.On(sold)->SellPrice;
    const int left = Currency();
    game.Tap(game.Zone(sold));
    game.Tap("SellButton");
    EXPECT_EQ(game.On(sold), nullptr);
    EXPECT_EQ(Currency(), left + refund);
    EXPECT_EQ(Groups(), rolled - 1);

    // Move, swap and merge by dragging.
    const GroupPtr swords = game.Put({"swordsman", 15, 1, 3});
    const GroupPtr shields = game.Put({"shieldbearer", 16, 1, 2});
    game.Put({"shieldbearer", 17, 1, 2});
    game.Drag(game.Zone(15), game.Zone(18));
    EXPECT_EQ(game.On(18), swords);
    game.Drag(game.Zone(18), game.Zone(16));
    EXPECT_EQ(game.On(16), swords);
    EXPECT_EQ(game.On(18), shields);
    game.Drag(game.Zone(17), game.Zone(18));
    EXPECT_EQ(game.On(17), nullptr);
    EXPECT_EQ(game.On(18)->MergeLevel, 3);

    // The warden's recipe now stands on the field: the heroes panel summons it in place of both groups.
    game.Tap("ReceiptButton");
    game.Run(1.0f);
    game.Tap("Hero_warden");
    ASSERT_TRUE(CanPress("SummonButton"));
    game.Tap("SummonButton");
    game.Run(1.0f);
    EXPECT_FALSE(game.IsShown("ReceiptPanel"));
    EXPECT_EQ(game.On(16), nullptr);
    EXPECT_EQ(game.On(18), nullptr);
    EXPECT_EQ(game.Level().LevelState.HeroSummonCount, 1);
    int heroes = 0;
    for (int zone = 0; zone < 20; ++zone)
        heroes += game.On(zone) && game.On(zone)->UnitId == "warden";
    EXPECT_EQ(heroes, 1);

    // The pause stops the battle clock, Resume lets it run on.
    game.Tap("StartButton");
    game.Run(0.5f);
    game.Tap("SettingsButton");
    const Unit& walker = *game.Level().EnemiesUnits.front();
    const Vec3 paused = walker.Position;
    game.Run(2.0f);
    EXPECT_EQ(game.Level().TimeConfig.TimeMultiplier(), 0.0f);
    EXPECT_EQ(walker.Position, paused);
    game.Tap("ResumeButton");
    game.Run(0.5f);
    EXPECT_EQ(game.Level().TimeConfig.TimeMultiplier(), 1.0f);
    EXPECT_NE(walker.Position, paused);

    // Two waves won: the banner, a fresh deployment with its reward, then the result.
    ASSERT_TRUE(game.RunUntil([this] { return game.IsShown("CoreCompletedRound"); }, 180.0f));
    game.WaitForDeployment();
    EXPECT_EQ(game.Level().LevelState.Wave.Get(), 1);
    EXPECT_EQ(game.Text("CurrentWave"), "2");
    Fight();
    ASSERT_TRUE(game.IsShown("WinState"));
    EXPECT_FALSE(game.IsShown("LoseState"));
    const int levels = game.User().MaxCompletedLevel;
    Continue();
    EXPECT_EQ(game.User().MaxCompletedLevel, levels);
    EXPECT_EQ(game.ReadSave()->MaxCompletedLevel, levels);

    // A lone slinger loses the next battle, against a wall of shields.
    LevelFile wall{{.Waves = {{.Units = {{"shieldbearer", 2, 10, 3}}}}}};
    wall.LevelConfig.Init();
    const Subscription restaging = game->View.SceneFlow.OnBeforeShow.Subscribe(
        [&](Scene) { game.User().LevelData = std::make_shared<LevelFile>(wall); });
    OpenNextBattle();
    game.Put({"slinger", 0, 1, 1});
    Fight();
    ASSERT_TRUE(game.IsShown("LoseState"));
    EXPECT_FALSE(game.IsShown("WinState"));
    Continue();
    EXPECT_EQ(game.User().MaxCompletedLevel, levels);

    // The third is left through the pause: a second Quit changes nothing, the result comes a second later.
    OpenNextBattle();
    game.Tap("SettingsButton");
    game.Tap("QuitButton");
    game.Tap("QuitButton");
    game.Run(0.5f);
    EXPECT_FALSE(game.IsShown("LoseState"));
    game.Run(1.0f);
    EXPECT_TRUE(game.IsShown("LoseState"));
    Continue();
    EXPECT_EQ(game.User().MaxCompletedLevel, levels);
    EXPECT_EQ(game.User().LevelTryCount, 2);
}

TEST_F(BattleHud, TheNextBattleOpensWithNoFigureOfTheLastOne) {
    game.Put({"swordsman", 3, 2, 1});
    game.Put({"swordsman", 4, 2, 1});
    Fight();
    game.WaitForDeployment();
    Fight();
    ASSERT_TRUE(game.IsShown("WinState"));
    Continue();

    // Another enemy, so that no figure of the last battle is also right for this one.
    LevelFile wall{{.Waves = {{.Units = {{"shieldbearer", 2, 10, 3}}}}}};
    wall.LevelConfig.Init();
    const Subscription restaging = game->View.SceneFlow.OnBeforeShow.Subscribe(
        [&](Scene) { game.User().LevelData = std::make_shared<LevelFile>(wall); });
    const Task<> opening = game->View.SceneFlow.SwitchSceneAsync(Scene::Core);
    const std::vector<std::string> figures{"OurPower/Value", "EnemyPower/Value", "CurrentWave",
                                           "OurHealth",      "EnemyHealth",      "DeploymentPanel/Currency/Value"};
    std::map<std::string, std::string> firstShown;
    ASSERT_TRUE(game.RunUntil([&] {
        for (const std::string& figure : figures)
            if (game.IsShown(figure) && !firstShown.contains(figure) && !game.Text(figure).empty())
                firstShown[figure] = game.Text(figure);
        return game.Rules().Deployment.InDeploymentStage();
    }));
    game.WaitForDeployment();
    EXPECT_EQ(firstShown.size(), 4u) << "the health totals wait for the wave";
    for (const auto& [figure, text] : firstShown)
        EXPECT_EQ(text, game.Text(figure)) << figure;
}

TEST_F(BattleHud, TheRollsOddsNameEachUnitLevelInThePlayersLanguage) {
    game.Tap("UpgradesButton");
    game.Run(1.0f);
    const int odds = static_cast<int>(game.Configs().CoreUpgradesConfig.Gacha.Levels.at(0).Level1Weight * 100.0f);
    for (const auto& [code, level] : {std::pair{"en", "Lvl 1: "}, {"ja", "Lv.1："}, {"pt", "Nv. 1: "}}) {
        game->View.Locale.LoadLanguage(code);
        game.User().SetCurrentLanguage(code);
        game.Tap("CoreUpgradesPanel/Gacha/HintButton");
        EXPECT_EQ(game.Text("GachaStatsPopup/Row1/Current"), fmt::format("{}{}%", level, odds));
        game.Tap("CoreUpgradesPanel/Gacha/HintButton");
    }
}

TEST_F(BattleHud, PanelsHiddenForTheWaveLetAFingerThroughToTheCamera) {
    game.Put({"shieldbearer", 2, 10, 3});
    game.Tap(game.Zone(2));
    game.Tap("CoreUnitPanel/CloseButton");
    const Vec2 underUnitPanel = game.PointOf("CoreUnitPanel/Frame");
    const Vec2 underDeploymentBar = game.PointOf("DeploymentPanel/Plate");
    game.Tap("StartButton");
    game.Run(1.0f);

    const Node& target = *game->Boot.VirtualCameras.BattleCamera().Follow;
    for (const Vec2& start : {underUnitPanel, underDeploymentBar}) {
        const Vec3 before = target.Position();
        game.Drag(start, start + Vec2(80.0f, 0.0f));
        game.Run(0.5f);
        EXPECT_NE(target.Position(), before) << start.y;
    }
}

// A player who turns to Portuguese reads its marks at once on the open card, and then on the battle's figures.
TEST(PortugueseNumbers, ChosenInTheSettingsTheyReachTheOpenCardAtOnceAndThenTheBattle) {
    for (const glm::ivec2& size : {glm::ivec2{540, 960}, glm::ivec2{459, 1020}}) {
        const std::string at = fmt::format("{}x{}", size.x, size.y);
        GameDriver game({.CompletedLevels = 1, .ScreenSize = size});
        game.Start();
        game.WaitForScene(Scene::Meta);
        game.Run(1);
        game.TapAndRun("CollectionTab", 1);
        game.TapAndRun("Deck/Card_swordsman");
        game.TapAndRun("DeckMiniPopup/UpgradeButton");
        EXPECT_EQ(game.Text("BigPopup/AttackSpeed/Value"), "0.4") << at;

        game.TapAndRun("SettingsButton");
        game.TapAndRun("LanguagesButton");
        game.TapAndRun("Language_pt");
        game.TapAndRun("CloseSettingsButton");
        EXPECT_EQ(game.Text("BigPopup/AttackSpeed/Value"), "0,4") << at;
        EXPECT_EQ(game.Text("BigPopup/MoveSpeed/Value"), "2,4") << at;
        EXPECT_EQ(game.Text("BigPopup/AttackRange/Value"), "0,7") << at;
        game.ScreenshotIfAsked("pt_card_stats_" + at);
        game.TapAndRun("BigPopup/CloseButton");
        game.TapAndRun("HomeTab", 1);

        // A wall of shields, whose health runs into thousands.
        LevelFile wall{{.Waves = {{.Units = {{"shieldbearer", 17, 10, 3}}}}}};
        wall.LevelConfig.Init();
        const Subscription staging = game->View.SceneFlow.OnBeforeShow.Subscribe(
            [&](Scene) { game.User().LevelData = std::make_shared<LevelFile>(wall); });
        ASSERT_TRUE(OpenUnitCardInTheNextBattle(game, "swordsman")) << at;
        EXPECT_EQ(game.Text("CoreUnitPanel/AttackSpeed/Value"), "0,4") << at;
        EXPECT_EQ(game.Text("CoreUnitPanel/Speed/Value"), "2,4") << at;
        game.ScreenshotIfAsked("pt_unit_card_" + at);
        game.TapAndRun("CoreUnitPanel/CloseButton");

        game.TapAndRun("StartButton");
        const int enemies = game->Battle->Level.LevelState.EnemyHpMax;
        ASSERT_TRUE(enemies >= 1000 && enemies < 10000) << at << ": " << enemies;
        EXPECT_EQ(game.Text("EnemyHealth"), fmt::format("{}.{:03}", enemies / 1000, enemies % 1000)) << at;
        game.ScreenshotIfAsked("pt_health_bars_" + at);
        EXPECT_THAT(game.Errors(), IsEmpty()) << at;
    }
}

} // namespace
} // namespace Ember

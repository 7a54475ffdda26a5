/*
 * Opens the pause, question, roll currency and hero panels over a staged battle and drives them
 * with taps and stepped time. The fixture holds the one battle that panels, taps and checks share,
 * so what a test changes in money, currency or units is what the panel under test must read or
 * alter. The first three panels are shown through the view manager, while the hero strip is
 * assembled by hand on the main canvas. After an action that needs time to take effect, a test
 * runs the battle on before it checks.
 */
#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Model/SystemModel.h"
#include "Core/View/IViewManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"
#include "Support/StagedBattle.h"
#include "UI/GUI/Core/Unused/HeroesPanel.h"
#include "UI/GUI/Core/Unused/PausePanels.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::IsEmpty;

const WaveConfig Archers{.Units = {{"archer", 2, 1, 1}}};

/// The battle panels that no screen of the game shows, opened by name as a tutorial step would open them.
class BattleSidePanels : public testing::Test {
protected:
    // The shieldbearer is put on zone 17 before every test body; the hero strip test relies on it
    // as part of what the summon uses up.
    BattleSidePanels() : game({Archers, Archers}, {.BlankHome = true}) { game.Put({"shieldbearer", 17, 10, 3}); }

    // A logged error fails a test even when its own expectations hold.
    void TearDown() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    IViewManager& Views() const { return game->View.Views; }
    BaseCoreSceneBehaviour& Scene() const { return *game->View.SceneFlow.GetSceneController<BaseCoreSceneBehaviour>(); }
    std::int64_t Gold() const { return game.User().UserCurrencyData.GetValue(CurrencyType::Soft); }

    StagedBattle game;
};

TEST_F(BattleSidePanels, ThePausePanelHoldsTheBattleWhileOpenAndItsExitGoesHomeWithTheGoldWonSoFar) {
    game.StartWave();
    game.Run(0.5f);
    Views().Show(UiPanel::CorePausePanel);
    game.Run(0.5f);
    ASSERT_TRUE(Scene().IsPause());
    EXPECT_EQ(game.Level().TimeConfig.TimeMultiplier(), 0.0f);
    game.ScreenshotIfAsked("pause_panel");

    game.Tap("CorePausePanel/CloseButton");
    game.Run(0.5f);
    EXPECT_FALSE(Scene().IsPause());
    EXPECT_EQ(game.Level().TimeConfig.TimeMultiplier(), 1.0f);
    EXPECT_FALSE(Views().IsShowing(UiPanel::CorePausePanel));

    Views().Show(UiPanel::CorePausePanel);
    game.Run(0.5f);
    ASSERT_TRUE(Scene().IsPause());
    // The setting is read first, so the test holds whichever way vibration starts out.
    const bool vibrates = game.User().IsActiveVibration();
    game.Tap("CorePausePanel/VibrationButton");
    EXPECT_EQ(game.User().IsActiveVibration(), !vibrates);
    EXPECT_EQ(game.ReadSave()->IsActiveVibration(), !vibrates);

    // Setting the money gives the exit a known sum: with 100 gold before, both the live user and
    // the save must hold 135 afterwards.
    game.Level().LevelState.SetMoney(35);
    const std::int64_t before = Gold();
    game.Tap("CorePausePanel/ExitButton");
    game.WaitForScene(Scene::Meta);
    EXPECT_EQ(Gold(), before + 35);
    EXPECT_EQ(game.ReadSave()->UserCurrencyData.GetValue(CurrencyType::Soft), before + 35);
    EXPECT_FALSE(game.IsShown("ContinueButton")); // no result window on this road
}

TEST_F(BattleSidePanels, TheQuestionPanelWaitsForAPressAndThenAnswersEveryWaitAtOnce) {
    auto& panel = dynamic_cast<CoreYesNoPanel&>(Views().Show(UiPanel::CoreYesNoPanel));
    game.Run(0.5f);
    Task<bool> first = panel.WaitResultAsync();
    game.Run(0.5f);
    // Half a second without a press must leave the wait pending, which shows that time alone gives
    // no answer.
    EXPECT_FALSE(first.IsDone());

    game.Tap("CoreYesNoPanel/NoButton");
    EXPECT_FALSE(game.Await(first));
    // This wait begins after the press, so it must take the answer already given: one step ends it
    // with the same false.
    Task<bool> later = panel.WaitResultAsync();
    game.Step();
    ASSERT_TRUE(later.IsDone());
    EXPECT_FALSE(later.Result());
}

TEST_F(BattleSidePanels, TheRollCurrencyPanelFollowsTheCurrencyAndGoesWhenTheWaveBegins) {
    Views().Show(UiPanel::CoreGachaValuePanel);
    game.Run(0.5f);
    game.Level().BattleGachaState.Currency.Set(17);
    // No frame runs between the change and this check, so the label has to follow the currency at
    // once.
    EXPECT_EQ(game.Text("CoreGachaValuePanel/Currency"), "17");

    game.StartWave();
    game.Step();
    EXPECT_FALSE(game.IsShown("CoreGachaValuePanel/Currency"));
}

TEST_F(BattleSidePanels, TheHeroesStripKeepsOneButtonForEachHeroAndASummonTakesItsButtonAway) {
    Node& root = AddRect(game->Boot.MainCanvas, "HeroesPanel", Placement::BottomStrip(300));
    auto& shade = root.Add<CanvasGroup>();
    Node& content = AddRect(root, "Content");
    // The strip calls this for each button it needs, and the new node goes under the content that
    // the count below searches.
    const auto addButton = [&content]() -> HeroPanelButton& {
        Node& node = AddRect(content, "HeroButton", Placement::Centered({200, 200}));
        Image& image = node.Add<Image>();
        return node.Add<HeroPanelButton>(node.Add<Button>(), image);
    };
    auto& panel = root.Add<HeroesPanel>(addButton, game.Configs().UnitsPortraitsConfig, game->Core.Resources,
                                        game.Rules().Heroes);
    const auto buttons = [&content] { return content.FindAllInChildren<HeroPanelButton>().size(); };

    // The two calls overlap on purpose: warden and ranger must not be doubled, and the unknown
    // name must leave no button, so two remain.
    panel.ShowHeroes({"warden", "ranger", "no_such_hero"});
    panel.ShowHeroes({"warden", "ranger"});
    game.Step();
    EXPECT_EQ(buttons(), 2U);
    panel.ShowHeroes({"warden"});
    game.Run(0.5f); // the portrait loads
    ASSERT_EQ(buttons(), 1U);
    EXPECT_NE(content.FindInChildren<Image>()->Picture, nullptr);
    panel.SetShow(false);
    EXPECT_EQ(shade.Alpha, 0.0f);
    panel.SetShow(true);

    // The warden's recipe stands on the field, with the shields that the battle began with.
    game.Put({"swordsman", 15, 1, 3});
    // With one button left, the name can only mean the warden's.
    game.Tap("HeroButton");
    game.Step();
    EXPECT_EQ(buttons(), 0U);
    EXPECT_EQ(game.On(15), nullptr);
    EXPECT_EQ(game.On(17), nullptr);
    // The zone where the warden lands is not fixed here, so all twenty are searched; the null
    // check lets empty zones count as 0.
    int wardens = 0;
    for (int zone = 0; zone < 20; ++zone)
        wardens += game.On(zone) && game.On(zone)->UnitId == "warden";
    EXPECT_EQ(wardens, 1);
    panel.ShowHeroes({});
    EXPECT_EQ(buttons(), 0U);
}

} // namespace
} // namespace Ember

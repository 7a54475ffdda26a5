/*
 * Tests the upgrades window on a small table of two ranks: buying by tap, by hold and all at once,
 * the rank-up panel that follows a full rank, and the layout on different screens. The fixture's
 * constructor only prepares the game, by writing the table and setting hooks, and Open starts it
 * and shows the window. A test can therefore still change the gold or replace a hook, as long as
 * it does so before Open. Results are read from the texts on screen, the live user data and the
 * save.
 */
#include "App/Composition/MetaProgressServices.h"
#include "Core/Tutorial/TutorialSignals.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Slider.h"
#include "Support/GameDriver.h"
#include "UI/GUI/Meta/LevelUpPanel.h"
#include "UI/GUI/Meta/MainMenuButton.h"
#include "UI/GUI/Meta/MetaBottomPanelController.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

// Three purchases of each stat complete a rank; the second rank is the last.
constexpr const char* TwoRanks = R"({
  "Upgrades": [{"Cost": 10, "AttackValue": 2, "HPValue": 10, "DefValue": 1, "Amount": 3},
               {"Cost": 20, "AttackValue": 3, "HPValue": 20, "DefValue": 2, "Amount": 3}],
  "Ranks": [{}, {"AttackValue": 5, "HPValue": 50, "DefValue": 3}, {"AttackValue": 6, "HPValue": 60, "DefValue": 4}]
})";

struct UpgradesScreen : testing::Test {
    UpgradesScreen() {
        game.Content.Write("configs/upgrades.json", TwoRanks);
        // Runs when the new player is made, and reads the gold only then, so a test may set
        // another amount before Open. A test that assigns its own hook replaces this one, gold
        // included.
        game.Options.EditNewPlayer = [this](UserData& user) {
            user.UserCurrencyData.GetCurrencyDataByType(CurrencyType::Soft).SetValue(gold);
        };
        game.Options.BeforeStart = [this](GameInstaller& composed) {
            // Subscribed before the start, so the list holds the tutorial signals from the very
            // beginning.
            signals = composed.Engine.Signals.Subscribe<TutorialSignal>(
                [this](const TutorialSignal& signal) { tutorialSignals.push_back(signal.EventName); });
        };
    }
    void Open() {
        game.Start();
        game->View.Views.Show(Window::UpgradesWindow);
        game.Run(1.0f);
    }
    std::int64_t Gold() const { return game.User().UserCurrencyData.GetValue(CurrencyType::Soft); }
    const UpgradesData& Data() const { return game.User().UpgradesData; }

    GameDriver game{{.CompletedLevels = 1, .BlankHome = true}};
    std::int64_t gold = 1000;
    Subscription signals;
    std::vector<std::string> tutorialSignals;
};

TEST_F(UpgradesScreen, ATapBuysOnceAndIsSaved) {
    Open();
    EXPECT_EQ(game.Text("HealthCard/LevelText"), "Lv. 0");
    game.Tap("HealthCard");
    game.Run(1.5f);
    // Stored levels begin at 1 while the card counts purchases from 0: one purchase gives a stored
    // 2 and the label Lv. 1.
    EXPECT_EQ(Data().HpLevel, 2);
    EXPECT_EQ(Gold(), 990);
    EXPECT_EQ(game.Text("HealthCard/LevelText"), "Lv. 1");
    EXPECT_EQ(game.Text("HealthCard/BonusText"), "+10");
    EXPECT_EQ(game.ReadSave()->UpgradesData.HpLevel, 2);
    EXPECT_THAT(tutorialSignals, testing::ElementsAre("stat_upgraded"));

    game->View.Views.HideActiveWindow();
    game.Run(1.0f);
    EXPECT_FALSE(game->View.Views.IsShowing(Window::UpgradesWindow));
    // Closing the window sends a tutorial signal of its own, after the one for the purchase.
    EXPECT_EQ(tutorialSignals.size(), 2u);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

TEST_F(UpgradesScreen, AFrameCountsThePurchaseUpAndFades) {
    Open();
    // Read before the tap, because the expected end value is this amount plus the 10 that one
    // purchase adds.
    const float health = game.User().Unit.BaseStatsData.Get(StatName::MaxHealth);
    const auto alpha = [this] { return game.Get("UpgradeFrame0").Get<CanvasGroup>().Alpha; };
    game.Tap("HealthCard");
    EXPECT_TRUE(game.IsShown("UpgradeFrame0/stat_health"));
    EXPECT_FALSE(game.IsShown("UpgradeFrame0/stat_attack"));
    game.Run(0.1f);
    EXPECT_GT(alpha(), 0.9f);
    game.Run(0.9f);
    // The bonus is counted over into the stat: when the count is done, the value has grown by 10
    // and the number beside it has run down to 0.
    EXPECT_EQ(game.Text("UpgradeFrame0/StatValue"), fmt::format("{}", health + 10));
    EXPECT_EQ(game.Text("UpgradeFrame0/StatNewValue"), "0");
    game.Run(0.4f);
    EXPECT_EQ(alpha(), 0.0f);
}

TEST_F(UpgradesScreen, TheMarksAndTheSliderCountThirtyPurchasesARank) {
    game.Options.EditNewPlayer = [](UserData& user) {
        // Stored levels start at 1, so these hold 3 + 2 + 0 = 5 purchases in the current rank,
        // which puts the slider at 5/30. Two finished ranks of thirty give the mark of 60, with 75
        // and 90 after it.
        user.UpgradesData = {.CurrentLevel = 2, .AttackLevel = 4, .HpLevel = 3, .DefLevel = 1};
    };
    Open();
    EXPECT_THAT(std::vector({game.Text("PrevLevelText"), game.Text("MiddleLevelText"), game.Text("NextLevelText")}),
                testing::ElementsAre("60", "75", "90"));
    EXPECT_FLOAT_EQ(game.Get("RankPanel/Slider").Get<Slider>().Value(), 5.0f / 30.0f);
    // Past the last rank every card shows its maximum.
    for (const char* card : {"HealthCard", "AttackCard", "DefenceCard"})
        EXPECT_TRUE(game.IsShown(fmt::format("{}/MaxState", card))) << card;
}

TEST_F(UpgradesScreen, AHoldWaitsHalfASecondThenRepeatsUntilTheStatIsComplete) {
    Open();
    // The press itself buys the first step at once. After 0.4 seconds nothing more may have
    // happened, and by 0.7 seconds the repeats have bought the other two.
    game.Press(game.PointOf("AttackCard"));
    EXPECT_EQ(Data().AttackLevel, 2);
    game.Run(0.4f);
    EXPECT_EQ(Data().AttackLevel, 2);
    game.Run(0.3f);
    // Complete after three; the card then shows its maximum and the hold ends.
    EXPECT_EQ(Data().AttackLevel, 4);
    EXPECT_TRUE(game.IsShown("AttackCard/MaxState"));
    // The finger stays down past the end of the rank, and neither the level nor the gold moves any
    // further.
    game.Run(0.5f);
    game.Release();
    EXPECT_EQ(Data().AttackLevel, 4);
    EXPECT_EQ(Gold(), 970);

    // A complete stat still counts the tap, and buys nothing.
    const std::size_t signalled = tutorialSignals.size();
    game.Tap("AttackCard");
    EXPECT_EQ(tutorialSignals.size(), signalled + 1);
    EXPECT_EQ(Gold(), 970);
}

TEST_F(UpgradesScreen, TheLastPurchaseOfARankShowsTheRankUpPanel) {
    // Nine purchases at 10 cost 90, so the rank is completed with 5 left, too little for the next
    // price of 20.
    gold = 95;
    Open();
    for (const char* card : {"HealthCard", "AttackCard", "DefenceCard"})
        for (int purchase = 0; purchase < 3; ++purchase) {
            game.Tap(card);
            game.Step(2);
        }
    EXPECT_EQ(Data().CurrentLevel, 1);
    EXPECT_EQ(Gold(), 5);
    // The frame pool ran dry on the way: the purchases went on all the same.
    game.Run(0.6f);
    auto* panel = game->View.Views.Get<LevelUpPanel>(UiPanel::LevelUpPanel);
    ASSERT_NE(panel, nullptr);
    game.Run(0.5f);
    EXPECT_EQ(game.Text("Sheet/NewRank"), "Defender 1");
    // The shipped hero starts with 20: 25 after the bonus, and 6 bought.
    EXPECT_EQ(game.Text("AttackLine/Old"), "Attack 26");
    // The new value is the old one with the rank's attack bonus of 5 added: 26 + 5 = 31.
    EXPECT_EQ(game.Text("AttackLine/New"), "31");
    EXPECT_EQ(game.Text("AttackLine/Bonus"), "+5");
    // A tap this early is not taken and the panel stays. The same tap closes it after another
    // second.
    game.Tap("Sheet");
    game.Run(0.5f);
    EXPECT_TRUE(game->View.Views.IsShowing(UiPanel::LevelUpPanel));
    game.Run(1.0f);
    game.Tap("Sheet");
    game.Run(1.0f);
    EXPECT_FALSE(game->View.Views.IsShowing(UiPanel::LevelUpPanel));
    // Too little gold for the next rank's price: the cards are back, red.
    EXPECT_EQ(game.Text("HealthCard/LevelText"), "Lv. 0");
    EXPECT_EQ(game.Text("HealthCard/NormalState/Price/Value"), "20");
    // Errors about the frame pool are allowed, but not required, since Each also accepts an empty
    // list. Any other error fails the test.
    EXPECT_THAT(game.Errors(), testing::Each(testing::HasSubstr("no idle frame")));
}

TEST_F(UpgradesScreen, TheRankUpPanelWritesEachStatBeforeAndAfterInOneFormInEveryLanguage) {
    gold = 95;
    game.Options.EditNewPlayer = [this](UserData& user) {
        // This hook replaces the fixture's, so the gold has to be set here again.
        user.UserCurrencyData.GetCurrencyDataByType(CurrencyType::Soft).SetValue(gold);
        user.Unit.BaseStatsData.Set(StatName::MaxHealth, 4520);
    };
    Open();
    for (const char* card : {"HealthCard", "AttackCard", "DefenceCard"})
        for (int purchase = 0; purchase < 3; ++purchase) {
            game.Tap(card);
            game.Step(2);
        }
    game.Run(2.0f);
    // The first panel is closed before the loop, which then opens a fresh one for each language.
    game.Tap("Sheet");
    game.Run(1.0f);
    ASSERT_FALSE(game->View.Views.IsShowing(UiPanel::LevelUpPanel));

    // 30 bought and 50 from the rank: 4550 before the rank's bonus, 4600 after.
    struct Case {
        const char* Code;
        std::string Old, New;
    };
    for (const Case& with :
         {Case{"en", "Health 4,550", "4,600"}, Case{"ja", "体力 4,550", "4,600"}, Case{"pt", "Vida 4.550", "4.600"}}) {
        // The loaded language and the one stored for the player are switched together, so that
        // words and number separators cannot come from two different languages.
        game->View.Locale.LoadLanguage(with.Code);
        game.User().SetCurrentLanguage(with.Code);
        game->View.Views.Show(UiPanel::LevelUpPanel);
        game.Run(0.5f);
        EXPECT_EQ(game.Text("HealthLine/Old"), with.Old) << with.Code;
        EXPECT_EQ(game.Text("HealthLine/New"), with.New) << with.Code;
        EXPECT_EQ(game.Text("HealthLine/Bonus"), "+50") << with.Code;
        game->View.Views.Hide(UiPanel::LevelUpPanel, true);
        game.Run(0.5f);
    }
    EXPECT_THAT(game.Errors(), testing::Each(testing::HasSubstr("no idle frame")));
}

TEST_F(UpgradesScreen, BuyAllStopsAtTheRankOrTheMoney) {
    game.Options.EditSettings = [](Settings& settings) { settings.Version = "1.0.1"; };
    Open();
    // The first rank costs 9 x 10 = 90 and the second 9 x 20 = 180. The starting 1000 covers both,
    // so each press here stops because the rank is complete.
    game.Tap("CheatBuyAllButton");
    game.Run(0.2f);
    EXPECT_EQ(Data().CurrentLevel, 1);
    // A new rank begins its stats again at the stored level 1.
    EXPECT_EQ(Data().AttackLevel, 1);
    game.Run(2.0f);
    game.Tap("Sheet");
    game.Run(1.0f);
    game.Tap("CheatBuyAllButton");
    game.Run(0.2f);
    EXPECT_EQ(Data().CurrentLevel, 2);
    // The rank-up panel needs time to appear and to accept a tap. It has to be closed before the
    // button is used again.
    game.Run(2.0f);
    game.Tap("Sheet");
    game.Run(1.0f);
    // Past the last rank every card shows its maximum at a price of 0.
    game.Tap("CheatBuyAllButton");
    EXPECT_TRUE(game.IsShown("DefenceCard/MaxState"));
    EXPECT_EQ(game.ReadSave()->UpgradesData.CurrentLevel, 2);
}

// On the home screen, from 9:16, also between bars, to 9:21: the cards, their prices and the hint stay clear of the
// tab bar and of the top panel.
TEST(UpgradesTab, KeepsItsCardsAndHintBetweenTheTopPanelAndTheTabBar) {
    for (const glm::ivec2& size : EveryScreen) {
        // Each screen size gets a new game, so nothing carries over from the size before.
        GameDriver game({.CompletedLevels = 1, .ScreenSize = size});
        game.Start();
        game.WaitForScene(Scene::Meta);
        game.Run(1);
        // The tab is enabled by hand, so the test does not depend on how far the player must be to
        // open it.
        game->View.Views.Get<MetaBottomPanelController>(UiPanel::MetaBottomPanel)
            ->ButtonOf(MetaTabs::Upgrades)
            .SetState(MainMenuButtonState::Enabled);
        game.Tap("UpgradesTab");
        game.Run(1.5f);
        ASSERT_TRUE(game->View.Views.IsShowing(Window::UpgradesWindow));
        const Rect bar = RectOf(game.Get("MetaBottomPanel/Tabs")).ScreenRect();
        const Rect title = RectOf(game.Get("UpgradesWindow/TitleRibbon")).ScreenRect();
        for (const char* part : {"UpgradesWindow/Hint", "HealthCard/BuyButton", "DefenceCard"}) {
            const Rect rect = RectOf(game.Get(part)).ScreenRect();
            // Screen coordinates grow upwards here: the lower edge of a part must lie above the
            // top of the tab bar, and its upper edge below the title ribbon.
            EXPECT_GT(rect.Min.y, bar.Max.y) << part << " at " << size.x << "x" << size.y;
            EXPECT_LT(rect.Max.y, title.Min.y) << part << " at " << size.x << "x" << size.y;
        }
        EXPECT_THAT(game.Errors(), testing::IsEmpty());
    }
}

} // namespace
} // namespace Ember

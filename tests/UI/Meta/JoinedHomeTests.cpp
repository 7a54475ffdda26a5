/*
 * Runs the home screen with its real shop, collection and upgrade services and checks what happens
 * where they meet: which window covers the bar, what a tab change does to a window, and what
 * survives a scene change or a restart. The fixture prepares a new player with keys and gold, and
 * Open starts the game, so a test that wants another player changes the options first. Tap presses
 * a node and lets the game run for a while, since windows open and close over time. Checks read
 * both the screen and the player's data, and each test must end without errors.
 */
#include "App/Composition/MetaProgressServices.h"
#include "App/Composition/PlayerServices.h"
#include "App/Composition/ShopServices.h"
#include "Core/User/UserData.h"
#include "Engine/Ui/RectTransform.h"
#include "Support/GameDriver.h"
#include "UI/GUI/Meta/MainMenuButton.h"
#include "UI/GUI/Meta/MetaBottomPanelController.h"
#include "UI/GUI/Meta/OpenIconWindow.h"
#include "UI/Meta/MetaWindowsFixture.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::IsEmpty;

int Shards(const UserData& user) {
    return MetaWindowsFixture::Shards(user);
}

/// The whole game on the home screen, its windows on their own services, with keys and gold to spend.
class JoinedHome : public testing::Test {
protected:
    JoinedHome()
        : game({.CompletedLevels = 2, .EditNewPlayer = [](UserData& user) {
                    // Forty of each key, so tests can state exact balances: one hero chest leaves
                    // 39, two leave 38.
                    user.UserCurrencyData.GetCurrencyDataByType(CurrencyType::Unit_Keys).SetValue(40);
                    user.UserCurrencyData.GetCurrencyDataByType(CurrencyType::Hero_Keys).SetValue(40);
                    user.UserCurrencyData.GetCurrencyDataByType(CurrencyType::Soft).SetValue(5000);
                }}) {}

    void TearDown() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    void Open() {
        game.Start();
        game.WaitForScene(Scene::Meta);
        game.Run(1);
    }
    // The default wait suits a small panel; whole windows get about a second and chest openings
    // three.
    void Tap(std::string_view node, float seconds = 0.6f) {
        game.Tap(node);
        game.Run(seconds);
    }
    MetaBottomPanelController& Bar() const {
        return *game->View.Views.Get<MetaBottomPanelController>(UiPanel::MetaBottomPanel);
    }
    MetaTabs ActiveTab() const { return Bar().ActiveTab().Get(); }
    bool Showing(Window window) const { return game->View.Views.IsShowing(window); }
    /// Through the settings, over whatever is open.
    void ChooseLanguage(std::string_view code) {
        Tap("SettingsButton");
        Tap("LanguagesButton");
        Tap(fmt::format("Language_{}", code));
        Tap("CloseSettingsButton", 1);
    }
    /// Pays for a hero chest and leaves it closed.
    void BuyChest() {
        Tap("ShopTab", 1);
        Tap("HeroX1", 1);
        // A fatal check ends only this helper, and the test that called it goes on.
        ASSERT_TRUE(Showing(Window::ChestWindow));
    }

    GameDriver game;
};

TEST_F(JoinedHome, TheBarAndTheTopPanelsStayTappableOverTheShopAndTheCollection) {
    Open();
    Tap("ShopTab", 1);
    ASSERT_TRUE(Showing(Window::ShopWindow));
    for (const char* panel : {"MetaBottomPanel", "Gold", "Avatar", "SettingsButton"})
        EXPECT_TRUE(game.IsShown(panel)) << panel;
    // The settings button must take its tap while the shop is open, not merely be drawn.
    Tap("SettingsButton");
    EXPECT_TRUE(game.IsShown("CloseSettingsButton"));
    Tap("CloseSettingsButton");

    Tap("CollectionTab", 1);
    EXPECT_TRUE(Showing(Window::CollectionWindow));
    EXPECT_FALSE(Showing(Window::ShopWindow));
    EXPECT_EQ(ActiveTab(), MetaTabs::Collection);
    for (const char* panel : {"RankText", "Gold", "Avatar", "SettingsButton"})
        EXPECT_TRUE(game.IsShown(panel)) << panel;
    Tap("HomeTab", 1);
    EXPECT_EQ(game->View.Views.GetCurrentWindow(), Window::Empty);
    EXPECT_TRUE(game.IsShown("PlayPlace/StartButton"));
}

TEST_F(JoinedHome, ModalWindowsCoverTheBarAndTakeItsTaps) {
    Open();
    // The level reward's popup: a tap on the bar collects it and opens nothing.
    const Vec2 shopTab = game.PointOf("ShopTab");
    Tap("LevelMark/RewardPopup");
    ASSERT_TRUE(Showing(Window::SimpleRewardPopup));
    Tap("ShopTab", 1.5f);
    EXPECT_FALSE(Showing(Window::SimpleRewardPopup));
    EXPECT_FALSE(Showing(Window::ShopWindow));
    EXPECT_EQ(ActiveTab(), MetaTabs::Home);

    // The chest: the bar lies under it.
    BuyChest();
    game.Tap(game.PointOf("HomeTab"));
    game.Run(1);
    EXPECT_TRUE(Showing(Window::ChestWindow));
    EXPECT_EQ(ActiveTab(), MetaTabs::Shop);
    Tap("OpenButton", 3);
    Tap("CloseButton", 1);
    EXPECT_TRUE(Showing(Window::ShopWindow));
    // The shop is already the active tab, so tapping it again must leave the window open.
    game.Tap(shopTab);
    game.Run(0.5f);
    EXPECT_TRUE(Showing(Window::ShopWindow));

    // A question of the survey and the new rank's panel hold the bar and the settings button under their shade.
    Tap("HomeTab", 1);
    const Vec2 settings = game.PointOf("SettingsButton");
    // Shown from code, as nothing the player does here would bring the survey up.
    game->View.Views.Show(Window::SurveyRateWindow);
    game.Run(1);
    // Both taps are made before either check: the shade has to hold back the tab and the settings
    // button alike.
    game.Tap(shopTab);
    game.Tap(settings);
    game.Run(1);
    EXPECT_FALSE(Showing(Window::ShopWindow));
    EXPECT_FALSE(game.IsShown("CloseSettingsButton"));
    game->View.Views.HideActiveWindow();
    game.Run(1);
    game->View.Views.Show(UiPanel::LevelUpPanel);
    game.Run(1);
    game.Tap(settings);
    game.Run(1);
    EXPECT_FALSE(game.IsShown("CloseSettingsButton"));
}

TEST_F(JoinedHome, APaidChestIsGrantedOnceWhenThePlayerLeavesByATabOrByQuitting) {
    Open();
    int shards = Shards(game.User());
    BuyChest();
    Bar().ChangeTab(MetaTabs::Home); // a tutorial may change the tab under the chest
    game.Run(1.5f);
    EXPECT_FALSE(Showing(Window::ChestWindow));
    EXPECT_GT(Shards(game.User()), shards);
    // A new baseline, so the second chest is measured on its own.
    shards = Shards(game.User());
    // 40 less one: leaving by a tab neither charges again nor gives the key back.
    EXPECT_EQ(game.User().UserCurrencyData.GetValue(CurrencyType::Hero_Keys), 39);

    BuyChest();
    // The chest is paid for and still closed when the game ends, so its shards can only come from
    // the purchase itself having been kept.
    game.Restart();
    game.WaitForScene(Scene::Meta);
    EXPECT_GT(Shards(game.User()), shards);
    EXPECT_EQ(game.User().UserCurrencyData.GetValue(CurrencyType::Hero_Keys), 38);
    // Reads the save as well, because the grant has to be stored and not just held in memory.
    EXPECT_GT(Shards(*game.ReadSave()), shards);
}

TEST_F(JoinedHome, TheWindowsWorkAgainOnTheNextVisitAfterTheirServicesWereDisposed) {
    Open();
    Tap("CollectionTab", 1);
    // Leaves a card picked when the player goes, so that any selection carried over would show up
    // on the next visit.
    Tap("UnitList/Card_bomber", 0.3f);
    Tap("ShopTab", 1);
    Tap("HomeTab", 1);
    Tap("PlayPlace/StartButton");
    game.WaitForScene(Scene::Core);
    game.Await(game->View.SceneFlow.SwitchSceneAsync(Scene::Meta));
    game.WaitForScene(Scene::Meta);
    game.Run(1);

    Tap("CollectionTab", 1);
    // The service object outlives the scene, so it has to be back in its plain viewing state after
    // being disposed.
    EXPECT_EQ(game->Shop->Collection.CurrentState(), CollectionWindowService::State::View);
    Tap("UnitList/Card_bomber", 0.3f);
    EXPECT_TRUE(game.IsShown("CollectionMiniPopup"));
    const int shards = Shards(game.User());
    Tap("ShopTab", 1);
    // Goes on to buy and open a chest, because a window can look right and still have lost its
    // links to its services.
    Tap("UnitX1", 1);
    Tap("OpenButton", 3);
    EXPECT_GT(Shards(game.User()), shards);
    Tap("CloseButton", 1);
    EXPECT_TRUE(Showing(Window::ShopWindow));
    EXPECT_EQ(ActiveTab(), MetaTabs::Shop);
}

TEST_F(JoinedHome, ALanguageChosenOverAWindowReachesItsCaptions) {
    Open();
    Tap("ShopTab", 1);
    ChooseLanguage("ja");
    // The window's caption and the bar's are both checked, as the language was changed with the
    // two of them on screen.
    EXPECT_THAT(game.Texts("UnitX1"), testing::Contains("開ける x1"));
    EXPECT_THAT(game.Texts("ShopTab"), testing::Contains("ショップ"));

    Tap("CollectionTab", 1);
    ChooseLanguage("pt");
    EXPECT_EQ(game.Text("UnitsCount"), "Unidades 5/5");
    EXPECT_EQ(game.Text("Deck/Card_archer/Level"), "Nível 1");
    EXPECT_EQ(game.Text("UnitList/Card_bomber/Level"), "Nível 1");
    // Sweeps the texts on screen for the Japanese words for level, unit and discovered, which
    // would betray a caption still in the earlier language.
    for (const std::string& text : game.Texts())
        EXPECT_FALSE(text.starts_with("レベル") || text.starts_with("ユニット") || text.starts_with("発見済み"))
            << text;
}

TEST_F(JoinedHome, AnOpenCardPopupFollowsTheLanguageAsOneOpenedInIt) {
    Open();
    Tap("CollectionTab", 1);
    struct Case {
        const char* open;  // what is tapped, in order
        const char* popup; // what stays open over the language change
        const char* code;
    };
    // The language carries over from one case to the next, so the second one goes from Portuguese
    // to Japanese.
    for (const Case& with :
         {Case{"Deck/Card_archer", "DeckMiniPopup", "pt"}, Case{"UnitList/Card_bomber", "BigPopup", "ja"}}) {
        // Used twice: for the texts before the change, and for a popup opened fresh in the new
        // language to compare with.
        const auto open = [&] {
            Tap(with.open, 0.3f);
            // The big popup is one step further in, behind the mini popup's upgrade button.
            if (std::string_view(with.popup) == "BigPopup")
                Tap("CollectionMiniPopup/UpgradeButton", 0.3f);
            return game.Texts(with.popup);
        };
        const std::vector<std::string> before = open();
        ChooseLanguage(with.code);
        ASSERT_TRUE(game.IsShown(with.popup)) << with.popup;
        const std::vector<std::string> changed = game.Texts(with.popup);
        // Without this the test would pass if the language had not changed at all.
        EXPECT_NE(changed, before) << with.popup;

        // The big popup has a close button, while the deck's mini popup closes by a tap on its own
        // card.
        Tap(std::string_view(with.popup) == "BigPopup" ? "BigPopup/CloseButton" : "DeckMiniPopup/Card", 0.3f);
        ASSERT_FALSE(game.IsShown(with.popup)) << with.popup;
        EXPECT_EQ(changed, open()) << with.popup;
    }
}

TEST_F(JoinedHome, FindingShardsMovesTheBarToTheShop) {
    Open();
    Tap("CollectionTab", 1);
    Tap("Deck/Card_archer", 0.3f);
    Tap("DeckMiniPopup/UpgradeButton", 0.3f);
    // The wait covers the collection closing and the shop opening after it.
    Tap("BigPopup/FindCardsButton", 1.5f);
    EXPECT_TRUE(Showing(Window::ShopWindow));
    EXPECT_FALSE(Showing(Window::CollectionWindow));
    EXPECT_EQ(ActiveTab(), MetaTabs::Shop);
    // The button states are checked besides the active tab, since a change begun by a window and
    // not by a tap must still repaint both tabs.
    EXPECT_EQ(Bar().ButtonOf(MetaTabs::Shop).CurrentState(), MainMenuButtonState::Active);
    EXPECT_EQ(Bar().ButtonOf(MetaTabs::Collection).CurrentState(), MainMenuButtonState::Enabled);
}

TEST_F(JoinedHome, TheUnlockedIconLandsOnItsTabInTheBar) {
    Open();
    MainMenuButton& upgrades = Bar().ButtonOf(MetaTabs::Upgrades);
    ASSERT_EQ(upgrades.CurrentState(), MainMenuButtonState::Disabled);
    game->View.Views.Show(Window::OpenIconWindow, {.Argument = OpenIconItem{.MetaTab = MetaTabs::Upgrades}});
    game.Run(0.5f);
    // The bar lies under the window until Continue.
    Tap("ShopTab", 1);
    EXPECT_TRUE(Showing(Window::OpenIconWindow));
    EXPECT_FALSE(Showing(Window::ShopWindow));
    EXPECT_EQ(upgrades.CurrentState(), MainMenuButtonState::Disabled);
    // Short on purpose: the window must still exist while its icon is on the way to the tab.
    Tap("CloseButton", 0.4f);
    const Vec2 icon = upgrades.GetIconTransform().ScreenPosition();
    const Node* flying = game.Find("OpenIconWindow");
    ASSERT_NE(flying, nullptr);
    // Enough for the flight to end; by then the window is gone and the tab is enabled.
    game.Run(1.5f);
    EXPECT_FALSE(Showing(Window::OpenIconWindow));
    EXPECT_EQ(upgrades.CurrentState(), MainMenuButtonState::Enabled);
    EXPECT_GT(icon.y, 0.0f);
    Tap("UpgradesTab", 1);
    EXPECT_TRUE(Showing(Window::UpgradesWindow));
}

TEST_F(JoinedHome, TheRankAndPlayComeFromTheirServices) {
    // Replaces the fixture's edit instead of adding to it, so this player is not given the forty
    // keys and the gold. It has to come before Open, which creates the player.
    game.Options.EditNewPlayer = [](UserData& user) { user.UpgradesData.CurrentLevel = 2; };
    Open();
    EXPECT_EQ(game.Text("RankText"), game->MetaProgress->Upgrades.GetCurrentRank());
    EXPECT_FALSE(game.Text("RankText").empty());
    EXPECT_FALSE(game->MetaProgress->Quests.IsShowQuests());
    EXPECT_TRUE(game.IsShown("PlayPlace/StartButton"));
    EXPECT_FALSE(game.IsShown("StarsButton"));
    EXPECT_FALSE(game.IsShown("ShopTab/Notif"));
    EXPECT_FALSE(game.IsShown("CollectionTab/Notif"));
}

TEST_F(JoinedHome, TheRankAtTheTopFollowsARankBoughtInTheUpgrades) {
    Open();
    // Unlocks the tab from code; a new player's Upgrades tab is disabled and would ignore the tap.
    Bar().OpenIcon(MetaTabs::Upgrades);
    Tap("UpgradesTab", 1);
    const std::string before = game.Text("RankText");
    // The level is read between rounds only, so a round always taps all three cards. At most 30
    // taps are made, and the loop ends early once the rank is bought.
    for (int round = 0; round < 10 && game.User().UpgradesData.CurrentLevel == 0; ++round)
        for (const char* card : {"HealthCard", "AttackCard", "DefenceCard"}) {
            game.Tap(card);
            game.Run(0.4f);
        }
    ASSERT_EQ(game.User().UpgradesData.CurrentLevel, 1);
    game.Run(1.5f);
    // The panel may need more than one tap to go. The limit of three keeps the test from looping
    // if it never does.
    for (int tap = 0; tap < 3 && game->View.Views.IsShowing(UiPanel::LevelUpPanel); ++tap)
        Tap("Sheet", 1);
    EXPECT_NE(game.Text("RankText"), before);
    EXPECT_EQ(game.Text("RankText"), game->MetaProgress->Upgrades.GetCurrentRank());
    Tap("HomeTab", 1);
    // Checked again at home, as the caption must stay right after the window that changed it has
    // closed.
    EXPECT_EQ(game.Text("RankText"), game->MetaProgress->Upgrades.GetCurrentRank());
}

TEST_F(JoinedHome, FastRandomTapsAcrossTheTabsAndTheirWindowsBreakNothing) {
    Open();
    // A fixed seed, so the same taps come on each run.
    Random random(23);
    const std::vector<std::string> tabs{"ShopTab", "CollectionTab", "HomeTab", "UpgradesTab", "MapTab"};
    const glm::ivec2 screen = game.Options.ScreenSize;
    for (int round = 0; round < 40; ++round) {
        // A tab that is not found is skipped; the random taps below go on either way.
        if (Node* tab = game.Find(tabs[random.Range(0, static_cast<int>(tabs.size()))]))
            game.Tap(game.PointOf(*tab));
        game.Step(random.Range(0, 8));
        for (int tap = 0; tap < 25; ++tap) {
            // Up to 25 points in each of 40 rounds, so as many as 1000 taps anywhere on the
            // screen, whatever happens to be open there.
            const Vec2 point(random.Range(0, screen.x), random.Range(0, screen.y));
            // Play would leave the home screen.
            if (const Node* play = game.Find("PlayPlace/StartButton");
                play && glm::distance(point, game.PointOf(*play)) < 200.0f)
                continue;
            game.Tap(point);
            game.Step(random.Range(1, 6));
        }
        // Checked after each round, so a failure points at the round that left the scene.
        ASSERT_EQ(game.CurrentScene(), Scene::Meta);
    }
    game.Run(3);
    // The taps may have left the settings open, which cover the bar.
    if (game.IsShown("CloseSettingsButton"))
        Tap("CloseSettingsButton", 1);
    // From code, so it reaches the bar even if a window left open by the taps still covers it.
    Bar().ChangeTab(MetaTabs::Home);
    game.Run(2);
    EXPECT_TRUE(game.IsShown("MetaBottomPanel"));
    Tap("ShopTab", 1);
    EXPECT_TRUE(Showing(Window::ShopWindow));
    EXPECT_EQ(ActiveTab(), MetaTabs::Shop);
}

} // namespace
} // namespace Ember

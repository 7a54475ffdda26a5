#include "Core/Tutorial/TutorialSignals.h"
#include "Core/User/UserData.h"
#include "Core/View/BaseWindowView.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/Image.h"
#include "Game/View/UnitView.h"
#include "Support/GameDriver.h"
#include "UI/GUI/Meta/MainMenuButton.h"
#include "UI/GUI/Meta/MetaBottomPanelController.h"
#include "UI/GUI/Meta/MetaSceneBehaviour.h"

#include <gmock/gmock.h>

#include <random>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the shop and the collection services are to the home screen.
struct TabService final : BaseService, INotifiableController {
    // Keeps a reference to the list, which must therefore outlive the service.
    explicit TabService(MetaTabs tab, std::vector<std::string>& disposals) : _tab(tab), _disposals(disposals) {}

    MetaTabs Tab() const override { return _tab; }
    bool NeedShowNotification() const override { return Badge; }
    // Appends the tab's name, so the shared list shows how often each service was disposed and in
    // what order.
    void Dispose() override { _disposals.push_back(EnumName(_tab)); }

    // Answers the bar's question only; changing it raises no event. A test sets it before Open, or
    // raises NotificationStatusChanged itself.
    bool Badge = false;

private:
    MetaTabs _tab;
    std::vector<std::string>& _disposals;
};

// Shown decides whether the quests' button takes Play's place, and Opened counts how often that
// button asked for the window.
struct Quests final : IQuestsController {
    bool IsShowQuests() const override { return Shown; }
    int CompletedQuestsCount() const override { return 0; }
    int TotalQuestsCount() const override { return 0; }
    const Ember::QuestSettingsModel& QuestSettingsModel() const override { return Settings; }
    void ShowQuestsWindow() override { ++Opened; }
    std::vector<QuestData*> GetQuestsByLocationIndex(int) const override { return {}; }

    bool Shown = false;
    int Opened = 0;
    Ember::QuestSettingsModel Settings;
};

/// The home screen, with stand-ins for the services of its windows and a plain window for each of theirs.
class HomeScreen : public testing::Test {
protected:
    HomeScreen() {
        // Runs during Start, not here, so it sees the lists as the test left them just before
        // Open.
        game.Options.BeforeStart = [this](GameInstaller& installer) {
            HomeServices& home = installer.Home;
            // One object serves under both interfaces: the tab side answers for the badge, the
            // service side is disposed with the scene.
            home.CollectionTab = Lazy<INotifiableController>(collection);
            home.CollectionService = Lazy<BaseService>(collection);
            home.ShopTab = Lazy<INotifiableController>(shop);
            home.ShopService = Lazy<BaseService>(shop);
            home.Quests = Lazy<IQuestsController>(quests);
            // Removal comes before the adding below, so a window named in both lists would end up
            // with a template after all.
            for (const Window window : missing)
                installer.Engine.Templates.Remove(EnumName(window));
            for (const Window window : windows)
                installer.Engine.Templates.Add(EnumName(window), [](Node& root) {
                    root.Add<BaseWindowView>();
                    root.Add<BaseUIController>();
                });
            // Subscribed before the game runs, which is how the very first tab change is caught as
            // well.
            _signals = installer.Engine.Signals.Subscribe<TutorialSignal>(
                [this](const TutorialSignal& signal) { signals.push_back(signal.EventName); });
        };
    }

    // Applies to every test here, including those that expect an error on the way.
    void TearDown() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    void Open() {
        game.Start();
        game.WaitForScene(Scene::Meta);
        game.Run(1);
    }

    // Dereferences whatever the lookup returns, so it is for use once Open has brought up the home
    // scene.
    MetaBottomPanelController& Bar() const {
        return *game->View.Views.Get<MetaBottomPanelController>(UiPanel::MetaBottomPanel);
    }
    MainMenuButtonState StateOf(MetaTabs tab) const { return Bar().ButtonOf(tab).CurrentState(); }
    Window OpenWindow() const { return game->View.Views.GetCurrentWindow(); }

    // Members die in reverse order. The list, the services and the quests stand before the game,
    // so they are still alive if the game calls them while it shuts down.
    std::vector<std::string> disposals;
    TabService collection{MetaTabs::Collection, disposals};
    TabService shop{MetaTabs::Shop, disposals};
    std::vector<Window> windows{Window::ShopWindow, Window::CollectionWindow};
    std::vector<Window> missing;
    std::vector<std::string> signals;
    Quests quests;
    GameDriver game{{.CompletedLevels = 2}};

private:
    // Declared after the game, so the subscription ends before the signals it listens to are gone.
    Subscription _signals;
};

TEST_F(HomeScreen, TheBarStartsAtHomeAndOnlyEnabledTabsOpenTheirWindows) {
    Open();
    EXPECT_THAT(signals, ElementsAre("change_tab_Home"));
    EXPECT_EQ(StateOf(MetaTabs::Home), MainMenuButtonState::Active);
    EXPECT_EQ(StateOf(MetaTabs::Shop), MainMenuButtonState::Enabled);
    EXPECT_EQ(StateOf(MetaTabs::Upgrades), MainMenuButtonState::Disabled);
    EXPECT_EQ(StateOf(MetaTabs::Map), MainMenuButtonState::Disabled);
    // Home stands between Cards and Upgrades, and the dividers beside it are hidden.
    EXPECT_FALSE(game.IsShown("Separator1"));
    EXPECT_FALSE(game.IsShown("Separator2"));
    EXPECT_TRUE(game.IsShown("Separator3"));

    // Upgrades is locked and Home is already active, so neither tap may add a signal or a
    // vibration; the exact lists below would show it.
    game.Tap("UpgradesTab");
    game.Tap("HomeTab");
    Bar().ChangeTab(MetaTabs::Map); // from code, a locked tab only tells the tutorial
    game.Run(0.5f);
    EXPECT_THAT(signals, ElementsAre("change_tab_Home", "change_tab_Map"));
    EXPECT_EQ(Bar().ActiveTab().Get(), MetaTabs::Home);
    EXPECT_EQ(OpenWindow(), Window::Empty);
    EXPECT_THAT(game.Machine.Facilities.Vibrations, IsEmpty());

    game.Tap("ShopTab");
    game.Run(0.5f);
    EXPECT_EQ(OpenWindow(), Window::ShopWindow);
    EXPECT_EQ(StateOf(MetaTabs::Shop), MainMenuButtonState::Active);
    EXPECT_EQ(StateOf(MetaTabs::Home), MainMenuButtonState::Enabled);
    // The dividers hidden are those touching the active tab. Counting from 0, Home is tab 2 and
    // hides 1 and 2; the shop is tab 0 and has only divider 0 beside it.
    EXPECT_FALSE(game.IsShown("Separator0"));
    EXPECT_TRUE(game.IsShown("Separator1"));
    EXPECT_FALSE(game.IsShown("PlayPlace")); // the shop's panels have no Play button
    EXPECT_THAT(game.Machine.Facilities.Vibrations, testing::SizeIs(1));

    game.Tap("CollectionTab");
    game.Run(0.5f);
    EXPECT_EQ(OpenWindow(), Window::CollectionWindow);
    game.Tap("HomeTab");
    game.Run(1);
    EXPECT_EQ(OpenWindow(), Window::Empty);
    EXPECT_EQ(Bar().ActiveTab().Get(), MetaTabs::Home);
    EXPECT_TRUE(game.IsShown("PlayPlace/StartButton"));
}

TEST_F(HomeScreen, FastTappingAcrossTheTabsLeavesTheBarAndTheWindowsAgreeing) {
    Open();
    // The fixed seed gives the same tap sequence on each run, so a failure can be repeated.
    std::mt19937 random(7);
    const std::vector<std::string> tabs{"ShopTab", "CollectionTab", "HomeTab", "UpgradesTab", "MapTab"};
    for (int tap = 0; tap < 120; ++tap) {
        game.Tap(tabs[random() % tabs.size()]);
        // Waits 0 to 3 steps, too short for a window change to finish, so taps land in the middle
        // of earlier changes.
        game.Step(static_cast<int>(random() % 4));
    }
    // A tab left while its window waits for the last one to go does not open it after all.
    game.Run(1);
    game.Tap("ShopTab");
    // Long enough for the shop to open, so that the collection has a window to wait for when it is
    // tapped next.
    game.Run(0.6f);
    game.Tap("CollectionTab");
    game.Step(2);
    game.Tap("HomeTab");
    game.Run(2);
    EXPECT_EQ(Bar().ActiveTab().Get(), MetaTabs::Home);
    EXPECT_EQ(OpenWindow(), Window::Empty);
    EXPECT_TRUE(game.IsShown("PlayPlace/StartButton"));
    // A bar stuck in a half-finished change could still look right at Home; opening the shop once
    // more shows that it responds.
    game.Tap("ShopTab");
    game.Run(1);
    EXPECT_EQ(OpenWindow(), Window::ShopWindow);
}

TEST_F(HomeScreen, AMissingWindowLeavesTheHomeScreenAsItWas) {
    // The default list holds the shop, and the hook adds templates after removing them, so without
    // this the shop would get its template back.
    windows.clear();
    missing = {Window::ShopWindow};
    Open();
    game.Tap("ShopTab");
    game.Run(1);
    EXPECT_THAT(game.Logs.Errors(), testing::Contains(testing::HasSubstr("ShopWindow")));
    // The error was expected; left in the log it would fail TearDown.
    game.Logs.Clear();
    EXPECT_EQ(OpenWindow(), Window::Empty);
    EXPECT_EQ(Bar().ActiveTab().Get(), MetaTabs::Home);
    EXPECT_EQ(StateOf(MetaTabs::Shop), MainMenuButtonState::Enabled);
    EXPECT_TRUE(game.IsShown("Separator0"));
    EXPECT_FALSE(game.IsShown("Separator1"));
    for (const char* panel : {"PlayPlace/StartButton", "LevelTrack", "StageCaption", "SettingsButton"})
        EXPECT_TRUE(game.IsShown(panel)) << panel;
    // A background left up by the failed window would swallow the tap on Play that follows.
    EXPECT_FALSE(game.IsShown("BlockingBackground"));
    game.Tap("PlayPlace/StartButton");
    game.WaitForScene(Scene::Core);
}

TEST_F(HomeScreen, BadgesFollowTheirServicesAndPulseOnlyOnAClosedTab) {
    collection.Badge = true;
    Open();
    MainMenuButton& cards = Bar().ButtonOf(MetaTabs::Collection);
    EXPECT_TRUE(game.IsShown("CollectionTab/Notif"));
    EXPECT_TRUE(cards.IsGlowing());
    EXPECT_FALSE(game.IsShown("ShopTab/Notif"));

    game.Tap("CollectionTab");
    game.Run(0.5f);
    EXPECT_TRUE(game.IsShown("CollectionTab/Notif"));
    EXPECT_FALSE(Bar().ButtonOf(MetaTabs::Collection).IsGlowing());
    EXPECT_EQ(game.Get("CollectionTab/Notif/Glow").Get<Image>().Tint.A, 0.0f);

    // Badge is still true here, so the mark can only vanish because the bar takes the value
    // carried by the event.
    collection.NotificationStatusChanged.Raise(MetaTabs::Collection, false);
    EXPECT_FALSE(game.IsShown("CollectionTab/Notif"));
}

TEST_F(HomeScreen, EachVisitIdlesTheVillageAndDisposesItsServicesOnceWhenItEnds) {
    Open();
    const FieldMetaService& field = game->Home.Field;
    EXPECT_EQ(field.AnimatorCount(), 6u);
    EXPECT_EQ(game->View.SceneFlow.GetSceneController<MetaSceneBehaviour>()->ServiceCount(), 3u);

    // The second tap comes while the first one's switch is under way and must not start another.
    game.Tap("PlayPlace/StartButton");
    game.Tap("PlayPlace/StartButton");
    int switches = 0;
    const Subscription counting = game->View.SceneFlow.OnStartLoading.Subscribe([&](Scene) { ++switches; });
    game.WaitForScene(Scene::Core);
    EXPECT_EQ(switches, 0); // the one switch began with the first tap
    // An exact match: each service once, the collection before the shop.
    EXPECT_THAT(disposals, ElementsAre("Collection", "Shop"));
    EXPECT_EQ(field.AnimatorCount(), 0u);

    game.Await(game->View.SceneFlow.SwitchSceneAsync(Scene::Meta));
    EXPECT_EQ(field.AnimatorCount(), 6u);
    for (Node* unit : game.Get("Units").Children())
        EXPECT_EQ(unit->Get<UnitView>().GetAnimator().CurrentAnimationName(), "Idle");
}

TEST_F(HomeScreen, ATutorialMayAskForATabsAnimationAndAnythingElseIsIgnored) {
    Open();
    // As the tutorial reaches it: through the scene controller of the open scene.
    auto& scene = dynamic_cast<ITutorialActionController&>(*game->View.SceneFlow.GetCurrentScene());
    // One well-formed request and four that name no tab or no known action. Each must return a
    // finished task, or a tutorial waiting on it would hang.
    for (const char* action : {"open_metaBottom_Shop", "open_metaBottom", "open_metaBottom_Nowhere", "", "close"})
        EXPECT_TRUE(scene.CustomTutorialAction(action).IsDone()) << action;
    EXPECT_EQ(Bar().ActiveTab().Get(), MetaTabs::Home);
    EXPECT_EQ(Bar().GetTutorialElement("Shop"), &game.Get("ShopTab"));
    // Names match by case, and an unknown one falls back to the bar's own node instead of null.
    EXPECT_EQ(Bar().GetTutorialElement("shop"), &Bar().GetNode());
}

TEST_F(HomeScreen, WithTheQuestsOnTheirButtonStandsInPlaysPlace) {
    quests.Shown = true;
    Open();
    EXPECT_FALSE(game.IsShown("PlayPlace/StartButton"));
    EXPECT_EQ(game.Text("StarsText"), "Star Trials");
    game.Tap("StarsButton");
    EXPECT_EQ(quests.Opened, 1);
    EXPECT_EQ(game.CurrentScene(), Scene::Meta);
}

TEST_F(HomeScreen, APlayThatCannotLoadItsLevelGivesTheHomeScreenBack) {
    // With two levels completed, the next battle reads levels/2.json.
    game.Content.Remove("levels/2.json");
    Open();
    // The second attempt shows that the first failure left Play usable, with the input gate open
    // and the home camera active again.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        game.Tap("PlayPlace/StartButton");
        game.Run(1);
        EXPECT_THAT(game.Logs.Errors(), testing::Contains(testing::HasSubstr("next battle could not be opened")));
        game.Logs.Clear();
        EXPECT_EQ(game.CurrentScene(), Scene::Meta);
        EXPECT_TRUE(game->Core.InputGate.GetInputEnabled());
        EXPECT_TRUE(game->Boot.VirtualCameras.MetaPerspectiveCamera().GetNode().IsActive());
    }
}

} // namespace
} // namespace Ember

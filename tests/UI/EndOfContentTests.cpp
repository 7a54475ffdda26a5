#include "App/Composition/MetaProgressServices.h"
#include "App/Composition/TutorialServices.h"
#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Tutorial/TutorialSignals.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Support/GameDriver.h"
#include "UI/GUI/Meta/OpenIconWindow.h"
#include "UI/GUI/Meta/UnlockIconHosts.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// With only three entries, index 2 is the last location, where the window becomes due.
constexpr const char* ThreeLocations = R"({"Locations": [
  {"Index": 0, "LevelConfig": "0", "LocationPrefab": "location_forest", "ResourceGroup": "location1"},
  {"Index": 1, "LevelConfig": "0", "LocationPrefab": "location_forest", "ResourceGroup": "location1"},
  {"Index": 2, "LevelConfig": "0", "LocationPrefab": "location_forest", "ResourceGroup": "location1"}]})";

struct EndOfContent : testing::Test {
    EndOfContent() {
        game.Content.Write("configs/locations.json", ThreeLocations);
        game.Options.EditNewPlayer = [](UserData& user) { user.GameData.CurrentLocationIndex = 2; };
    }
    // Runs the game for 1.5 seconds before it looks, so every call moves the game on, also when
    // nothing is expected.
    bool WindowShown() {
        game.Run(1.5f);
        return game->View.Views.IsShowing(Window::CompleteGameWindow);
    }

    GameDriver game{{.CompletedLevels = 1, .BlankHome = true}};
};

TEST_F(EndOfContent, TheWindowShowsOncePerLocationUntilTheFinalOne) {
    game.Options.EditSettings = [](Settings& settings) { settings.CommunityUrl = "https://example.invalid/join"; };
    game.Start();
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(game.Text("DescText"), LocalizationExtensions::Localize("DiscordBullitSheet_text"));
    game.Tap("DiscordButton");
    game.Run(0.5f);
    EXPECT_THAT(game.Machine.Facilities.OpenedLinks, ElementsAre("https://example.invalid/join"));
    game.Tap("CloseButton");
    game.Run(1.0f);
    EXPECT_FALSE(game->View.Views.IsShowing(Window::CompleteGameWindow));
    // Closing the window stores the location's index, and that entry keeps the window away after
    // the restart below.
    EXPECT_THAT(game.ReadSave()->GameData.ShowedForLocationIndexes, ElementsAre(2));

    game.Restart();
    EXPECT_FALSE(WindowShown());

    // Every location done: the final window is due once more, then never again for this version.
    UserGameData& data = game.User().GameData;
    data.MaxCompletedLocationIndex = 2;
    data.LastLocationCompleted = true;
    // Quests that are due but not yet opened hold the window back, so they are listed as opened
    // here.
    game.User().OpenFunctionsData.Functions = {OpenMetaFunction::Quests};
    game.Restart();
    ASSERT_TRUE(WindowShown());
    EXPECT_THAT(game.Text("DescText"), testing::StartsWith(LocalizationExtensions::Localize("EndedWindow_desc_1")));
    game.Tap("CloseButton");
    game.Run(1.0f);
    const std::unique_ptr<UserData> saved = game.ReadSave();
    EXPECT_TRUE(saved->GameData.ShowedFinalCompletedWindow);
    EXPECT_THAT(saved->GameData.ShowedForVersions, ElementsAre(game->Engine.Version.GetIntAppVersion()));
    // Asks again by hand in the same session; the stored marks must answer this just as they do
    // the restart that follows.
    game->MetaProgress->CompletedGame.Check(false);
    EXPECT_FALSE(WindowShown());
    game.Restart();
    EXPECT_FALSE(WindowShown());
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(EndOfContent, NothingShowsBeforeTheLocationOrWhileTheQuestsAreDue) {
    // Replaces the fixture's player: location 1 is not the last of the three, so nothing is due.
    game.Options.EditNewPlayer = [](UserData& user) { user.GameData.CurrentLocationIndex = 1; };
    game.Start();
    EXPECT_FALSE(WindowShown());
    game.User().GameData.CurrentLocationIndex = 2;
    game.User().GameData.MaxCompletedLocationIndex = 2;
    game.Restart();
    // The last location is now reached and completed, so the quests still to be opened are what
    // holds the window back.
    EXPECT_TRUE(game->MetaProgress->OpenIcons.IsQuestsShouldBeOpened());
    EXPECT_FALSE(WindowShown());
    // Offline, the community button is there but does nothing.
    game.User().OpenFunctionsData.Functions = {OpenMetaFunction::Quests};
    // Opening the quests does not show the window by itself; the check has to be made again.
    game->MetaProgress->CompletedGame.Check(true);
    ASSERT_TRUE(WindowShown());
    game.Tap("DiscordButton");
    EXPECT_THAT(game.Machine.Facilities.OpenedLinks, IsEmpty());
}

TEST_F(EndOfContent, AfterABattleAVersionThatHasSeenItKeepsItAwayAndATutorialAlwaysDoes) {
    game.Options.SkipTutorials = false;
    // The tutorial starts on "go" and its single step ends on "done", so the test decides exactly
    // how long it is active.
    game.Content.Write("configs/tutorials.json", R"({"Tutorials": [{"id": "waiting",
        "startConditions": [{"type": "custom", "eventName": "go"}],
        "steps": [{"completeCondition": {"type": "customEvent", "target": "done"}}]}]})");
    // The player has seen the window in this version but has no location marked as shown, so only
    // the version can keep it away later.
    game.Options.EditNewPlayer = [this](UserData& user) {
        user.GameData.CurrentLocationIndex = 2;
        user.GameData.ShowedForVersions = {game->Engine.Version.GetIntAppVersion()};
    };
    // The first home screen after the start shows it whatever the version.
    game.Start();
    ASSERT_TRUE(WindowShown());
    game->View.Views.HideActiveWindow();
    game.Run(1.0f);

    // A trip into the battle scene and back, so that the home screen is shown after a battle and
    // no longer for the first time since the start.
    game.Await(game->Core.Levels.LoadNextLevel());
    game.Await(game->View.SceneFlow.SwitchSceneAsync(Scene::Core));
    game.Await(game->View.SceneFlow.SwitchSceneAsync(Scene::Meta));
    EXPECT_FALSE(WindowShown());

    game->Engine.Signals.Fire(TutorialStartSignal{"go"});
    game.Step();
    ASSERT_TRUE(game->Tutorial->Controller.IsTutorialActive());
    // The same call is made during and after the tutorial. It shows the window only the second
    // time, which pins the refusal on the tutorial.
    game->MetaProgress->CompletedGame.Check(true);
    EXPECT_FALSE(WindowShown());
    game->Engine.Signals.Fire(TutorialSignal{"done"});
    game.Step();
    ASSERT_FALSE(game->Tutorial->Controller.IsTutorialActive());
    game->MetaProgress->CompletedGame.Check(true);
    EXPECT_TRUE(WindowShown());
}

TEST_F(EndOfContent, TheSurveyWalksThroughItsFiveWindows) {
    game.Start();
    game.Run(1.5f);
    // The player stands on the last location, so the end window comes up first and must be out of
    // the way before the survey.
    game->View.Views.HideActiveWindow();
    game.Run(1.0f);
    game->View.Views.Show(Window::SurveyForm);
    game.Run(1.0f);
    // The windows of the survey share this button name, so after each tap the test checks which
    // window is up.
    game.Tap("ActionButton");
    game.Run(1.5f);
    ASSERT_TRUE(game->View.Views.IsShowing(Window::SurveyRateWindow));
    game.Tap("Star3");
    EXPECT_EQ(game->MetaProgress->CompletedGame.Star(), 3);
    std::vector<std::string> stars;
    // A rating of 3 fills stars 1 to 3 and leaves 4 and 5 empty.
    for (int star = 1; star <= 5; ++star)
        stars.push_back(game.Get(fmt::format("Star{}", star)).Get<Image>().Picture->Name);
    EXPECT_THAT(stars, ElementsAre("icon_star", "icon_star", "icon_star", "icon_star_empty", "icon_star_empty"));
    game.Tap("ActionButton");
    game.Run(1.5f);
    ASSERT_TRUE(game->View.Views.IsShowing(Window::SurveyPositiveFeedback));

    game.Tap("ActionButton");
    // With an empty field the button must not lead on, so the same window is still up.
    game.Run(0.5f);
    EXPECT_TRUE(game->View.Views.IsShowing(Window::SurveyPositiveFeedback)) << "sent with nothing typed";
    game.Tap("InputField");
    game.Type("the merging");
    game.Tap("ActionButton");
    game.Run(1.5f);
    ASSERT_TRUE(game->View.Views.IsShowing(Window::SurveyNegativeFeedback));
    game.Tap("InputField");
    game.Type("more worlds");
    game.Tap("ActionButton");
    game.Run(1.5f);
    ASSERT_TRUE(game->View.Views.IsShowing(Window::SurveyDone));
    // The 2 comes from the end window hidden at the beginning; the survey adds no entry of its
    // own.
    EXPECT_THAT(game.User().GameData.ShowedForLocationIndexes, ElementsAre(2));
    game.Tap("ActionButton");
    game.Run(1.0f);
    EXPECT_FALSE(game->View.Views.IsShowingAnyWindow());
    EXPECT_THAT(game.Errors(), IsEmpty());
}

/// A tab bar with one icon.
class FakeTabBar final : public BaseUIController, public ITabIconHost {
public:
    FakeTabBar(Node& node, RectTransform& icon) : BaseUIController(node), _icon(icon) {}
    // Hands out the same icon for whichever tab is asked, so the flight has a target for Upgrades
    // and Shop alike.
    RectTransform* GetIconTransform(MetaTabs) override { return &_icon; }
    // Opening and closing are only logged, and the tests read the calls and their timing from the
    // log.
    void CloseIcon(MetaTabs tab) override { Log::Info("closed {}", EnumName(tab)); }
    void OpenIcon(MetaTabs tab) override { Log::Info("opened {}", EnumName(tab)); }

private:
    RectTransform& _icon;
};

struct UnlockWindow : testing::Test {
    UnlockWindow() {
        // The hook has to be set before Start, which runs it. By then all members exist, so the
        // lambda may fill signals and started.
        game.Options.BeforeStart = [this](GameInstaller& composed) {
            composed.Engine.Templates.Add("MetaBottomPanel", [](Node& root) {
                RectOf(root);
                Node& icon =
                    AddRect(root, "UpgradesIcon", Placement::Docked(Anchor::BottomLeft, {100, 60}, {160, 160}));
                root.Add<CanvasGroup>();
                // The icon is made first, because the tab bar keeps a reference to its rectangle.
                root.Add<FakeTabBar>(RectOf(icon));
            });
            signals = composed.Engine.Signals.Subscribe<TutorialStartSignal>(
                [this](const TutorialStartSignal& signal) { started.push_back(signal.EventName); });
        };
        game.Start();
    }

    GameDriver game{{.CompletedLevels = 1, .BlankHome = true}};
    // Declared after game and so destroyed before it: the subscription ends while the signals it
    // listens to still exist.
    Subscription signals;
    std::vector<std::string> started;
};

TEST_F(UnlockWindow, TheIconBreaksFreeAndFliesToItsTab) {
    game->View.Views.Show(UiPanel::MetaBottomPanel);
    game->View.Views.Show(Window::OpenIconWindow, {.Argument = OpenIconItem{.MetaTab = MetaTabs::Upgrades}});
    game.Run(0.5f);
    // The tab's icon is closed as the window opens, and is opened again only when the flying icon
    // lands.
    EXPECT_TRUE(game.Logs.Contains("closed Upgrades"));
    // This tap, half a second in, comes too early and must be ignored. The next, at about 1.3
    // seconds, is accepted; 0.3 seconds later the icon is still in flight, and after one more
    // second it has landed.
    game.Tap("CloseButton");
    game.Run(0.3f);
    EXPECT_TRUE(game->View.Views.IsShowing(Window::OpenIconWindow)) << "closed before the padlock broke";
    EXPECT_EQ(game.Text("OpenText"), LocalizationExtensions::Localize("UnlockDots_text") + " " +
                                         LocalizationExtensions::Localize("Upgrades_tub"));
    game.Run(0.5f);
    game.Tap("CloseButton");
    game.Run(0.3f);
    EXPECT_FALSE(game.Logs.Contains("opened Upgrades"));
    game.Run(1.0f);
    EXPECT_TRUE(game.Logs.Contains("opened Upgrades"));
    EXPECT_FALSE(game->View.Views.IsShowing(Window::OpenIconWindow));
    // Landing on Upgrades asks for its tutorial exactly once. The list is compared again after the
    // Shop tab, which must add nothing.
    EXPECT_THAT(started, ElementsAre("open_upgrades"));

    // Another tab lands the same way and starts no tutorial.
    game->View.Views.Show(Window::OpenIconWindow, {.Argument = OpenIconItem{.MetaTab = MetaTabs::Shop}});
    game.Run(1.0f);
    game.Tap("CloseButton");
    game.Run(1.5f);
    EXPECT_TRUE(game.Logs.Contains("opened Shop"));
    EXPECT_THAT(started, ElementsAre("open_upgrades"));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST_F(UnlockWindow, WithoutAnArgumentItLogsAndCloses) {
    game->View.Views.Show(Window::OpenIconWindow);
    game.Run(1.0f);
    EXPECT_FALSE(game->View.Views.IsShowing(Window::OpenIconWindow));
    // Exactly one error is expected here, which is why this fixture has no check for an empty log
    // in a teardown.
    EXPECT_THAT(game.Errors(), ElementsAre(testing::HasSubstr("without a tab or a feature")));

    // The quests have no button to land on here: the window still opens, closes and unlocks nothing.
    game->View.Views.Show(Window::OpenIconWindow,
                          {.Argument = OpenIconItem{.OpenMetaFunction = OpenMetaFunction::Quests}});
    game.Run(1.5f);
    game.Tap("CloseButton");
    game.Run(1.5f);
    EXPECT_FALSE(game->View.Views.IsShowing(Window::OpenIconWindow));
    EXPECT_THAT(started, IsEmpty());
}

TEST(OpenIcons, ATabCountsAsUnlockedWhenTheSaveListsIt) {
    GameDriver game{{.CompletedLevels = 1, .BlankScenes = true}};
    game.Start();
    OpenIconsController& icons = game->MetaProgress->OpenIcons;
    // Three stages of the save: no tab data at all, data with an empty list, and a list that names
    // the tab. Only the last counts as unlocked, and the missing data must be handled without a
    // crash.
    game.User().OpenTabsData.reset();
    EXPECT_FALSE(icons.IsTutorialStartConditionTrue("Shop"));
    game.User().OpenTabsData = OpenTabsData{};
    EXPECT_FALSE(icons.IsTutorialStartConditionTrue("Shop"));
    game.User().OpenTabsData->Tabs = {MetaTabs::Shop};
    EXPECT_TRUE(icons.IsTutorialStartConditionTrue("Shop"));
    // The name must match in case as well, and a name that belongs to no tab gives false instead
    // of an error.
    EXPECT_FALSE(icons.IsTutorialStartConditionTrue("shop"));
    EXPECT_FALSE(icons.IsTutorialStartConditionTrue("Nowhere"));
}

} // namespace
} // namespace Ember

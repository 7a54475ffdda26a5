/*
 * Drives whole games through their loading and consent screens and a few small widgets, by
 * tapping, pressing and letting time run as a player would. Each test builds a driver with the
 * options it needs, starts or launches the game and then reads nodes, texts, layouts, preferences
 * and opened links. Most use blank scenes, so the interface under test is what matters. The loader
 * tests also call the loading window directly, in the order prepare, start animation, end,
 * release.
 */
#include "App/Composition/PlayerServices.h"
#include "Core/Rewards/Rewards.h"
#include "Core/Unused/HoldButton.h"
#include "Core/View/Loader/LoaderWidgets.h"
#include "Core/View/Loader/LoaderWindow.h"
#include "Engine/Render/Sprite.h"
#include "Support/GameDriver.h"
#include "Support/LabelClearance.h"
#include "Support/ShippedPage.h"
#include "Templates/Unused/PopupTemplates.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;

// Edited settings take effect at the next launch, which the helper lambda performs, so one driver
// covers both sources of the pages. The shipped pages lie in a folder per language, while the web
// address has no language in it.
TEST(ConsentTest, ItsLinksOpenTheGamesOwnPagesInItsLanguageElseThoseOfTheWebHost) {
    GameDriver game({.SkipConsent = false, .BlankScenes = true});
    game.Machine.Device.Language = "Japanese";
    const auto tapLinks = [&game] {
        // Clearing first makes each call return the links of its own launch, in the order of the
        // taps.
        game.Machine.Facilities.OpenedLinks.clear();
        game.Launch();
        game.WaitFor("AcceptPolicy");
        for (const char* link : {"PrivacyButton", "TermsButton"}) {
            EXPECT_TRUE(game.Get(link).Get<Button>().Interactable) << link;
            game.Tap(link);
        }
        return game.Machine.Facilities.OpenedLinks;
    };
    EXPECT_THAT(tapLinks(),
                ElementsAre(IsShippedPage("ja/privacy-policy.html"), IsShippedPage("ja/terms-of-service.html")));
    game.Options.EditSettings = [](Settings& settings) { settings.WebHost = "https://example.test"; };
    EXPECT_THAT(tapLinks(),
                ElementsAre("https://example.test/privacy-policy.html", "https://example.test/terms-of-service.html"));
    // Reading the pages must not count as consent; the key appears once the accept button is
    // tapped.
    EXPECT_FALSE(game->Engine.Preferences.HasKey("AcceptPolicy"));

    // Taken while the window exists; the handle turns false when its node is destroyed.
    const Handle<Node> window = game.Get("AcceptPolicy");
    game.Tap("AcceptButton");
    game.Run(0.5f);
    EXPECT_FALSE(window);
    EXPECT_EQ(game->Engine.Preferences.GetString("AcceptPolicy"), "Accept");
}

TEST(ConsentTest, StandsBetweenTheLogoAndTheTipsOnTheShortestScreen) {
    // A 9:16 window gives the canvas its least height; taller ones only add room.
    GameDriver game({.SkipConsent = false, .BlankScenes = true, .ScreenSize = {540, 960}});
    game.Launch();
    game.WaitFor("AcceptPolicy");
    // All three parts are compared in screen coordinates, where y grows upwards, so a part lies
    // below another if its maximum is at most the other's minimum.
    const auto rectOf = [&game](std::string_view node) { return RectOf(game.Get(node)).ScreenRect(); };
    const Rect logo = rectOf("StartScreen/Logo");
    const Rect title = rectOf("AcceptPolicy/TitleRibbon");
    const Rect window = rectOf("AcceptPolicy/Frame");
    EXPECT_LE(std::max(title.Max.y, window.Max.y), logo.Min.y); // from the bottom up
    EXPECT_GE(window.Min.y, rectOf("StartScreen/Tip").Max.y);
}

// On every screen and in every language the two links are set in one size, each whole on its face and clear of
// its sides by half an em, and a long name takes two lines rather than shrinking both below two thirds of Accept.
TEST(ConsentTest, ItsLinksHaveLabelsOfOneSizeClearOfTheirSides) {
    for (const glm::ivec2& size : EveryScreen) {
        for (const char* language : EveryLanguage) {
            const std::string where = fmt::format("{} at {}x{}", language, size.x, size.y);
            // A new game for each pair of size and language, since the language is set on the
            // device before the launch.
            GameDriver game({.SkipConsent = false, .BlankScenes = true, .ScreenSize = size});
            game.Machine.Device.Language = language;
            game.Launch();
            game.WaitFor("AcceptPolicy");
            game.Run(0.5f);
            // The accept label is the yardstick: if it is set at 30, both links need at least 20.
            const float accept = game.Get("AcceptButton/Label").Get<TextLabel>().GetLayout().FontSize;
            std::vector<float> sizes;
            for (const std::string button : {"PrivacyButton", "TermsButton"}) {
                const TextLabel& label = game.Get(button + "/Label").Get<TextLabel>();
                const TextLayout& layout = label.GetLayout();
                EXPECT_TRUE(layout.Fits) << button << ", " << where;
                EXPECT_GE(SideClearance(label, RectOf(game.Get(button)).ScreenRect()), layout.FontSize / 2)
                    << button << ", " << where << ": " << label.GetText();
                EXPECT_GE(layout.FontSize, accept * 2 / 3) << button << ", " << where;
                sizes.push_back(layout.FontSize);
            }
            // Exact equality is intended: the two labels must share one size, not merely come
            // close.
            EXPECT_EQ(sizes[0], sizes[1]) << where;
            game.ScreenshotIfAsked(fmt::format("consent_{}x{}_{}", size.x, size.y, language));
            // Checked inside the loop so that an error is reported with its language and size.
            EXPECT_THAT(game.Errors(), testing::IsEmpty()) << where;
        }
    }
}

TEST(LoaderTest, TheStartScreenSpeaksTheSystemsLanguageAndChangesItsPicture) {
    GameDriver game({.SkipConsent = false, .BlankScenes = true});
    game.Machine.Device.Language = "Japanese";
    std::vector<std::string> pictures;
    // The same driver launches three times, because the change of picture shows only from one
    // start to the next. Neighbouring starts are compared, so the third may show the first picture
    // again.
    for (int start = 0; start < 3; ++start) {
        game.Launch();
        game.WaitFor("AcceptPolicy");
        game.Run(0.5f);
        pictures.push_back(game.Get("StartScreen/Picture").Get<Image>().Picture->Name);
        EXPECT_EQ(game.Text("AcceptButton"), "同意する");
        // The Japanese full stop proves the language without fixing which of the tips is shown.
        EXPECT_THAT(game.Text("StartScreen/Tip"), testing::HasSubstr("。"));
        EXPECT_EQ(game.Text("Progress"), "100%");
        EXPECT_EQ(game.Text("Version"), "1.0.0:0");
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
}

TEST(LoaderTest, EachTransitionHasItsScreenWhichSwallowsClicks) {
    GameDriver game({.BlankScenes = true});
    game.Start();
    int clicks = 0;
    // Lies on the main canvas beneath the loading screens, so a click it counts is one that a
    // screen let through.
    auto& button = AddRect(game->Boot.MainCanvas, "Behind").Add<Button>();
    button.Keep(button.Clicked.Subscribe([&clicks] { ++clicks; }));
    LoaderWindow& loader = *game->View.SceneFlow.GetLoader();

    // Battle covers both directions between the two scenes, while a move to no scene brings back
    // the start screen.
    const std::tuple<Scene, Scene, std::string> cases[] = {
        {Scene::Meta, Scene::Core, "BattleScreen"},
        {Scene::Core, Scene::Meta, "BattleScreen"},
        {Scene::Meta, Scene::Meta, "CrossSceneScreen"},
        {Scene::Meta, Scene::NONE, "StartScreen"},
    };
    for (const auto& [from, to, screen] : cases) {
        game.Await(loader.Prepare(from, to));
        game.Await(loader.PlayStartAnimation());
        for (const std::string other : {"BattleScreen", "CrossSceneScreen", "StartScreen"})
            EXPECT_EQ(game.IsShown(other), other == screen) << other;
        // The input gate is closed for just one of the screens. Under the others input stays
        // enabled, so it is the screen itself that has to catch the tap.
        EXPECT_EQ(game->Core.InputGate.GetInputEnabled(), screen != "CrossSceneScreen");
        // Comes before the end of loading, while the screen is still up.
        game.Tap("Behind");
        game.Await(loader.LoadEnd());
        loader.Release();
    }
    EXPECT_EQ(clicks, 0);
    // The same tap now arrives, which shows that the earlier zero was due to the screens and not
    // to a button that never works.
    game.Tap("Behind");
    EXPECT_EQ(clicks, 1);
    // A move from no scene to no scene has no screen, and the exception passes through the wait to
    // the caller.
    EXPECT_THROW(game.Await(loader.Prepare(Scene::NONE, Scene::NONE)), std::logic_error);
}

TEST(LoaderTest, SpinnerDotsAndTipsStillMoveAfterASwitch) {
    GameDriver game({.BlankScenes = true});
    game.Start();
    game.Await(game->View.SceneFlow.SwitchSceneAsync(Scene::Meta));
    // The minimum of 8 seconds holds the loading screen open during the 6.1 seconds run below and
    // while the dots are looked for. The switch before it makes this the second use of the loader.
    const Task<> slow = game->View.SceneFlow.SwitchSceneAsync(Scene::Core, {.MinimumSeconds = 8});
    game.Run(1);
    const Quat turn = game.Get("Spinner").LocalRotation();
    const std::string tip = game.Text("Tip");
    game.Run(5.1f);
    EXPECT_NE(game.Get("Spinner").LocalRotation(), turn);
    EXPECT_NE(game.Text("Tip"), tip);
    // Polling avoids depending on the phase of the dots: within a second the bare word must
    // appear, and within another the one with three dots.
    EXPECT_TRUE(game.RunUntil([&] { return game.Text("LoadingText") == "Loading"; }, 1));
    EXPECT_TRUE(game.RunUntil([&] { return game.Text("LoadingText") == "Loading..."; }, 1));
}

TEST(LoaderTest, TheBarSkipsSmallStepsAndNeverGoesBack) {
    GameDriver game({.BlankScenes = true});
    game.Launch();
    auto& bar = game.WaitFor("Progress").Get<ProgressBar>();
    bar.ResetProgress();
    // A step of 0.005 from zero is ignored, but the same step from 0.99 is shown, so the end of
    // the bar stays exact. The 0.2 after 0.6 leaves the bar at 0.6.
    const std::pair<float, float> steps[] = {{0.005f, 0}, {0.6f, 0.6f}, {0.2f, 0.6f}, {0.99f, 0.99f}, {0.995f, 0.995f}};
    for (const auto& [asked, shown] : steps) {
        bar.SetSmoothPercent(asked);
        EXPECT_EQ(bar.CurrentProgress(), shown) << asked;
    }
    // The accurate setter does not go back either: asked for a half, the bar keeps its 99.5%.
    bar.SetAccuratePercent(0.5f);
    EXPECT_EQ(game.Text("Progress"), "99.5%");
}

TEST(SmallWidgetTest, AHoldRepeatsAndATapOnlyEnds) {
    GameDriver game({.BlankScenes = true});
    game.Start();
    auto& button = AddRect(game->Boot.MainCanvas, "Hold").Add<HoldButton>();
    std::string heard;
    button.Keep(button.OnStartHold.Subscribe([&] { heard += "("; }));
    button.Keep(button.Hold.Subscribe([&] { heard += "h"; }));
    button.Keep(button.OnEndHold.Subscribe([&] { heard += ")"; }));

    // A short tap gives the first ")" with no start before it. The press then gives "(", two
    // repeats within 0.75 seconds and ")" on release.
    game.Tap("Hold");
    game.Press(game.PointOf("Hold"));
    game.Run(0.75f);
    game.Release();
    // A further second without a press shows that the repeats stop with the release.
    game.Run(1);
    EXPECT_EQ(heard, ")(hh)");
}

TEST(SmallWidgetTest, PopupsSpringUpWithTheirContent) {
    GameDriver game({.BlankScenes = true});
    game.Start();
    // The node must exist first, because both the popup's parts and its component are attached to
    // it.
    Node& first = AddRect(game->Boot.MainCanvas, "Popup");
    auto& popup = first.Add<Popup>(BuildPopup(first, game->View.Kit));
    popup.Init("Armor", "Blunts every hit.");
    Node& second = AddRect(game->Boot.MainCanvas, "RewardPopup");
    auto& rewards = second.Add<RewardPopup>(BuildRewardPopup(second, game->View.Kit), game->Player->Rewards);
    RewardModel bundle;
    bundle.Add<GoldReward>(50);
    bundle.Add<UnitKeysReward>(2);
    rewards.Init(bundle);
    // Filling a popup does not reveal it: it stays at scale zero until shown and reaches exactly
    // one within half a second.
    EXPECT_EQ(first.LocalScale(), Vec3(0));

    popup.Show();
    rewards.Show();
    game.Run(0.5f);
    EXPECT_EQ(first.LocalScale(), Vec3(1));
    EXPECT_THAT(game.Texts("Popup"), ElementsAre("Armor", "Blunts every hit."));
    // The bundle holds two rewards of different kinds, and each gets a cell.
    EXPECT_EQ(game.Get("RewardPopup/Cells").Children().size(), 2u);
}

} // namespace
} // namespace Ember

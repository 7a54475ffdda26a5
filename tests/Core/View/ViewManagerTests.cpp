/*
 * Exercises the manager of windows and panels in a running game whose real templates are replaced
 * by simple probes with one button each. The fixture starts the game, lets the home scene settle
 * and then records the manager's events as text. Tests send requests to show or hide, let time
 * pass and compare the events, the panels on show and the logged errors. Many end by checking that
 * the home scene's own panels are back, which fails if a request leaves the queue or a panel
 * stuck.
 */
#include "Core/View/BaseWindowView.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/UiSystem.h"
#include "Support/GameDriver.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// Stands in for any window or panel. It fails where its argument tells it to, and its button closes it.
class Probe : public TypedUIController<std::string> {
public:
    // Looks for the button at once, so the template must add it before this controller. The
    // window's identity is read at the click, not here.
    Probe(Node& node, IViewManager& views) : TypedUIController(node) {
        Keep(node.FindInChildren<Button>()->Clicked.Subscribe([this, &views] { views.Hide(ThisWindow); }));
    }

private:
    void HandleArguments(const std::string& argument) override {
        // Stored before the possible failure, because the check below and the later hide step both
        // read it.
        Argument = argument;
        FailIf("show");
    }
    void MakeHideAnimation(const Sequence& sequence) override {
        // Throws before the base class adds its animation, so the manager has to finish the hide
        // without one.
        FailIf("hide");
        BaseUIController::MakeHideAnimation(sequence);
    }
    void FailIf(std::string_view step) const {
        if (Argument == step)
            throw std::runtime_error("broken " + Argument);
    }
};

/// A window covers the screen and has its button in the middle; each panel has a button of its own.
void AddProbes(GameInstaller& game) {
    // A row number makes a panel, no value makes a window.
    const auto build = [&game](std::optional<int> row, Node& root) {
        RectOf(root);
        if (!row)
            game.View.Kit.AddImage(root, "Backdrop", "", Placement::Fill(), Color::Clear()).BlocksPointers = true;
        // Panels fill a grid at the top, clear of the windows' button.
        const Vec2 offset = row ? Vec2(360 * (*row % 3 - 1), 1000 - 130 * (*row / 3)) : Vec2(0);
        game.View.Kit.AddButton(root, "Close", {},
                                Placement::Centered(row ? Vec2(300, 100) : Theme::ButtonSize, offset));
        root.Add<BaseWindowView>();
        root.Add<Probe>(game.View.Views);
    };
    // The counter is bound by value, which fixes a separate grid cell for each panel however late
    // its template is built.
    for (int row = 0; const UiPanel panel : ViewConfig::GetNeededPanels(Scene::Meta))
        game.Engine.Templates.Add(EnumName(panel), std::bind_front(build, row++));
    for (const Window window : {Window::SettingsPanel, Window::UpgradesWindow, Window::ShopWindow, Window::HeroWindow})
        game.Engine.Templates.Add(EnumName(window), std::bind_front(build, std::nullopt));
}

struct Views : testing::Test {
    Views() {
        game.Start();
        game.Run(1);
        game.Logs.Clear();
        // Subscribed after the first second and the clearing of the logs, so the start of the game
        // leaves no trace in the records.
        subscriptions += views().WindowShowing.Subscribe(Note("showing"));
        subscriptions += views().WindowShown.Subscribe(Note("shown"));
        subscriptions += views().WindowHidden.Subscribe(Note("hidden"));
        subscriptions += views().WindowFullHidden.Subscribe(Note("gone"));
        subscriptions += views().WindowsQueueCompleted.Subscribe([this] { events.emplace_back("completed"); });
    }

    ViewManager& views() const { return game->View.Views; }
    std::function<void(Window)> Note(std::string what) {
        return [this, what](Window window) { events.push_back(what + " " + EnumName(window)); };
    }
    // Starts from all values and erases the hidden ones, which keeps the order of the enumeration;
    // tests can therefore compare it as an ordered list.
    PanelSet Panels() const {
        PanelSet panels = EnumValues<UiPanel>();
        std::erase_if(panels, [this](UiPanel panel) { return !views().IsShowing(panel); });
        return panels;
    }
    void ExpectHomeAsAtFirst() {
        // A second lets running animations and delayed requests finish before the state is judged.
        game.Run(1);
        EXPECT_FALSE(views().IsShowingAnyWindow());
        EXPECT_THAT(Panels(), testing::UnorderedElementsAreArray(ViewConfig::GetNeededPanels(Scene::Meta)));
    }

    // The probes' templates are added before the game starts, so the very first panels are probes
    // too. The subscriptions are declared last and so are destroyed first, before the list their
    // handlers write to.
    GameDriver game{{.CompletedLevels = 1, .BlankScenes = true, .BeforeStart = AddProbes}};
    std::vector<std::string> events;
    Subscriptions subscriptions;
};

TEST_F(Views, AWindowSwapsThePanelsTakesInputLateAndClosesFromItsOwnButton) {
    const Handle<BaseUIController> play = views().Get(UiPanel::PlayButton);
    // The probe expects a string, so the number is not delivered and its argument stays empty.
    views().Show(Window::ShopWindow, {.Argument = 7});
    EXPECT_EQ(views().Get<Probe>(Window::ShopWindow)->Argument, "");
    game.Run(0.3f);
    // Tapped too early: the window is still open afterwards, and the events below hold a single
    // hide, from the second tap.
    game.Tap("ShopWindow/Close");
    game.Run(0.3f);
    using enum UiPanel;
    EXPECT_THAT(Panels(), ElementsAre(BlockingBackground, MetaBottomPanel, MetaValuePanel, MetaBackground,
                                      MetaProfilePanel, MetaSettingsButton));
    EXPECT_FALSE(play);

    game.Tap("ShopWindow/Close");
    ExpectHomeAsAtFirst();
    EXPECT_THAT(events, ElementsAre("showing ShopWindow", "shown ShopWindow", "hidden ShopWindow", "gone ShopWindow",
                                    "completed"));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// The two shop requests keep their order, and the settings come first in spite of their delay. The
// hero window, named in the hide option of the upgrades request, is never served.
TEST_F(Views, TheQueueServesTheLowestValueFirstOnePerHide) {
    views().Show(Window::SettingsPanel, {.DelaySec = 0.5f});
    views().Show(Window::ShopWindow, {.Argument = std::string("first")});
    views().Show(Window::HeroWindow);
    views().Show(Window::ShopWindow, {.Argument = std::string("second")});
    views().Show(Window::UpgradesWindow, {.WithHide = Window::HeroWindow});
    game.Run(1);

    std::vector<std::string> served;
    while (views().IsShowingAnyWindow()) {
        const Window window = views().GetCurrentWindow();
        EXPECT_EQ(views().OpenWindowsCount(), 1);
        EXPECT_EQ(views().IsShowing(UiPanel::BlockingBackground), window != Window::UpgradesWindow);
        served.push_back(EnumName(window) + views().Get<Probe>(window)->Argument);
        game.Await(views().AsyncHide(window));
        // Gives the next window time to open; without it the loop condition could find none and
        // end too soon.
        game.Run(0.1f);
    }
    EXPECT_THAT(served, ElementsAre("SettingsPanel", "UpgradesWindow", "ShopWindowfirst", "ShopWindowsecond"));
    ExpectHomeAsAtFirst();
}

TEST_F(Views, AForcedWindowOpensOnTopAndTheOldestClosesFirst) {
    views().Show(Window::ShopWindow);
    views().Show(Window::SettingsPanel, {.ForceOpen = true});
    // Two windows are open, and this closes the shop, which was there first. The hide after it
    // names a window that is not open and must produce no event.
    views().HideActiveWindow();
    views().Hide(Window::HeroWindow);
    game.Run(1);
    EXPECT_EQ(views().GetCurrentWindow(), Window::SettingsPanel);
    EXPECT_TRUE(views().IsShowing(UiPanel::BlockingBackground));

    views().Show(Window::HeroWindow, {.WithHideCurrent = true});
    game.Run(1);
    EXPECT_EQ(views().GetCurrentWindow(), Window::HeroWindow);
    // The order is left open here; what counts is that these events occurred.
    EXPECT_THAT(events, IsSupersetOf({"shown ShopWindow", "gone ShopWindow", "gone SettingsPanel"}));
    EXPECT_THAT(events, testing::Not(testing::Contains("hidden HeroWindow")));
}

TEST_F(Views, NoFailureBlocksTheQueueOrTheScreen) {
    // Throws for one window, after the fixture's own handler has been subscribed to the same
    // event.
    subscriptions += views().WindowHidden.Subscribe([](Window window) {
        if (window == Window::UpgradesWindow)
            throw std::runtime_error("broken handler");
    });
    views().Show(Window::BankWindow, {.DelaySec = 0.1f}); // it has no template
    // The arguments choose where a probe breaks: this one while taking its argument, the shop
    // further down while building its hide animation.
    views().Show(Window::SettingsPanel, {.Argument = std::string("show")});
    views().Show(Window::UpgradesWindow);
    views().Show(Window::ShopWindow, {.Argument = std::string("hide")});
    for (const Window window : {Window::UpgradesWindow, Window::ShopWindow}) {
        // Stops the test if the window never comes, since hiding it would then prove nothing.
        ASSERT_TRUE(game.RunUntil([&] { return views().IsShowing(window); }));
        views().Hide(window);
    }
    ExpectHomeAsAtFirst();
    EXPECT_THAT(game.Errors(), IsSupersetOf({HasSubstr("BankWindow"), HasSubstr("broken show"),
                                             HasSubstr("ViewManager exception! broken handler"),
                                             HasSubstr("ViewManager exception! broken hide")}));
}

TEST_F(Views, APanelShownDuringItsHideIsMadeAnewAndStays) {
    const Handle<BaseUIController> old = views().Get(UiPanel::PlayButton);
    views().Hide(UiPanel::PlayButton);
    // A panel counts as showing until its hide has finished. Showing it in that time must return a
    // new controller, not the one about to be destroyed.
    EXPECT_TRUE(views().IsShowing(UiPanel::PlayButton));
    const Handle<BaseUIController> fresh = views().Show(UiPanel::PlayButton);
    game.Run(1);
    EXPECT_FALSE(old);
    EXPECT_EQ(views().Get(UiPanel::PlayButton), fresh.Get());

    views().SetShowPanels(false);
    // The listed panel is the exception that stays, and the update after it must not bring the
    // others back while panels are switched off.
    views().HidePanels(true, {UiPanel::MetaLevelPanel});
    views().UpdatePanelsForCurrentScene();
    EXPECT_THAT(Panels(), ElementsAre(UiPanel::MetaLevelPanel));
}

TEST_F(Views, TheTabBarAndTheTopPanelsStayAboveAWindowOutsideTheSafeArea) {
    views().Show(Window::ShopWindow);
    game.Run(1);
    using enum UiPanel;
    for (const UiPanel panel : {MetaBottomPanel, MetaProfilePanel, MetaValuePanel, MetaSettingsButton}) {
        // Asks what lies on top at the centre of the panel's button. The window's backdrop fills
        // the screen and blocks pointers, so it would be hit if it were in front.
        const Node* hit = game->Engine.World.System<UiSystem>().HitTest(game.PointOf(EnumName(panel) + "/Close"));
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->FindInParents<BaseUIController>()->ThisPanel, panel);
    }
}

TEST_F(Views, TheLoaderLockKeepsTapsFromTheInterface) {
    views().Show(Window::ShopWindow);
    game.Run(1);
    // False comes first and means locked: the tap is lost and the window stays. With true the same
    // tap closes it, so the order cannot be swapped.
    for (const bool isActive : {false, true}) {
        views().SetActiveFlag(LOCK_FLAGS::LOADER, isActive);
        game.Tap("ShopWindow/Close");
        game.Run(0.2f);
        EXPECT_NE(views().IsShowing(Window::ShopWindow), isActive);
    }
}

TEST_F(Views, AnyMixOfRequestsSettlesBackOnTheScenesPanels) {
    const Window windows[] = {Window::SettingsPanel, Window::UpgradesWindow, Window::ShopWindow, Window::HeroWindow};
    const WindowOptions requests[] = {
        {}, {.BlockSwitchPanel = true}, {.ForceOpen = true}, {.WithHideCurrent = true}, {.DelaySec = 0.2f}};
    // Fixed seeds make a failing mix repeatable.
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        Random random(seed);
        const auto any = [&random, &windows] { return windows[random.Range(0, std::ssize(windows))]; };
        for (int step = 0; step < 60; ++step) {
            // The upper bound is exclusive, so the choice runs from 0 to 7: five plain requests,
            // then a show that hides another window, a hide by name, and closing the active
            // window, possibly with none open.
            if (const int choice = random.Range(0, std::ssize(requests) + 3); choice < std::ssize(requests))
                views().Show(any(), requests[choice]);
            else if (choice == std::ssize(requests))
                views().Show(any(), {.WithHide = any()});
            else if (choice == std::ssize(requests) + 1)
                views().Hide(any());
            else
                views().HideActiveWindow();
            // Pauses of 0, 0.05 or 0.1 seconds let requests arrive in the middle of animations.
            game.Run(static_cast<float>(random.Range(0, 3)) * 0.05f);
        }
        // Closes windows until none opens within half a second, which is longer than the 0.2
        // second delay a request may carry.
        while (game.RunUntil([this] { return views().OpenWindowsCount() > 0; }, 0.5f)) {
            views().HideActiveWindow();
            game.Run(0.1f);
        }
        ExpectHomeAsAtFirst();
        EXPECT_FALSE(views().IsAnyWindowInQueue()) << seed;
    }
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// "shopWindow" is found, but "shopwindow" is not, as its inner capital is missing. An empty or
// partial name gives no value instead of a nearest match.
TEST(ViewNames, OnlyTheFirstLetterIgnoresCase) {
    EXPECT_EQ(TryConvertJsonToUiElementName<Window>("shopWindow"), Window::ShopWindow);
    EXPECT_EQ(TryConvertJsonToUiElementName<UiPanel>("CoreUpgradesPanel"), UiPanel::CoreUpgradesPanel);
    for (const char* name : {"", "shop", "shopwindow"})
        EXPECT_FALSE(TryConvertJsonToUiElementName<Window>(name));
}

} // namespace
} // namespace Ember

/*
 * Drives scene switches through a whole game and watches the events, the loader, the scene nodes
 * and the loaded resource groups. The tests start the game themselves, which lets one of them edit
 * the settings beforehand. Time moves when the driver runs or awaits, so the delays are exact game
 * runs rather than waits of the test.
 */
#include "Support/GameDriver.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SceneFlowTest : public testing::Test {
protected:
    ISceneFlowManager& Flow() const { return Game->View.SceneFlow; }
    // Await also passes on an exception of the switch, which the test of the failed switch relies
    // on.
    void SwitchTo(Scene scene) { Game.Await(Flow().SwitchSceneAsync(scene)); }
    bool HasBattleGroups() const {
        return Game->Core.Resources.IsResourceGroupLoaded({ResourceGroup::core_icons, ResourceGroup::fields});
    }

    GameDriver Game{{.CompletedLevels = 1, .BlankScenes = true}};
    // Declared after Game and therefore destroyed before it, so the subscriptions end while the
    // game still exists.
    Subscriptions Listening;
};

TEST_F(SceneFlowTest, ASwitchRaisesItsEventsInOrderAndRefusesAnother) {
    Game.Start();
    std::vector<std::string> events;
    const auto note = [&](const char* name) {
        // The name is copied because the outer lambda's parameter is gone by the time an event
        // arrives; the list outlives the listeners' calls and is taken by reference.
        return [&, name](Scene scene) { events.push_back(name + EnumName(scene)); };
    };
    // Subscribed first although it is expected last, so the order found comes from the flow and
    // not from the subscriptions.
    Listening += Flow().OnPreAfterShow.Subscribe(note("done "));
    Listening += Flow().OnStartLoading.Subscribe(note("loading "));
    Listening += Flow().OnHide.Subscribe(note("hide "));
    Listening += Flow().OnBeforeShow.Subscribe(note("before "));
    // Its exception must neither stop the switch nor keep "after Core" from being raised; it shows
    // up once among the errors.
    Listening += Flow().OnBeforeShow.Subscribe([](Scene) { throw std::runtime_error("a careless listener"); });
    Listening += Flow().OnAfterShow.Subscribe(note("after "));
    Listening += Flow().LoaderHidden.Subscribe([&] { events.emplace_back("hidden"); });

    const double start = Game->Engine.Scheduler.Now();
    const Task<> first = Flow().SwitchSceneAsync(Scene::Core, {.MinimumSeconds = 3});
    // The first switch is still under way here. The refused one completes at once as a success,
    // not as an error, and adds no event to the list.
    EXPECT_TRUE(Flow().SwitchSceneAsync(Scene::Meta).Succeeded());
    Game.Await(first);

    EXPECT_THAT(events, ElementsAre("loading Core", "hide Meta", "before Core", "after Core", "hidden", "done Core"));
    EXPECT_GE(Game->Engine.Scheduler.Now() - start, 3.0);
    EXPECT_EQ(Flow().PreviousScene(), Scene::Meta);
    EXPECT_EQ(Game.Get("Scenes").Children().size(), 1u);
    EXPECT_THAT(Game.Errors(), ElementsAre(HasSubstr("a careless listener")));
}

TEST_F(SceneFlowTest, ASwitchOutlivesTheSceneThatAskedForIt) {
    Game.Start();
    // The flow comes in as a parameter because a coroutine keeps its parameters in its own frame,
    // whereas captures stay in the lambda object.
    const auto leave = [](ISceneFlowManager* flow) -> Task<> { co_await flow->SwitchSceneAsync(Scene::Core); };
    // The task belongs to a component of the very scene that the switch takes away.
    Game.Get("Scenes/Meta").Add<Component>().Tasks().Run(leave(&Flow()));

    Game.WaitForScene(Scene::Core);
    // A second switch shows that the flow was not left busy when the first asker vanished.
    SwitchTo(Scene::Meta);
    EXPECT_EQ(Game.CurrentScene(), Scene::Meta);
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

TEST_F(SceneFlowTest, AFailedSwitchDoesNotBlockTheNext) {
    Game.Start();
    EXPECT_THROW(SwitchTo(Scene::BattleSimulation), std::out_of_range);
    EXPECT_TRUE(Game.Logs.Contains("Not found resource group for BattleSimulation"));
    // The failure view is looked for one step after the exception.
    Game.Step();
    EXPECT_TRUE(Game.IsShown("Loader/Failure"));

    SwitchTo(Scene::Meta);
    EXPECT_TRUE(Game.IsShown("Scenes/Meta"));
    EXPECT_FALSE(Game.IsShown("Loader"));
}

TEST_F(SceneFlowTest, TheBattlesGroupsGoTenRealSecondsAfterIt) {
    Game.Start();
    EXPECT_FALSE(HasBattleGroups());
    SwitchTo(Scene::Core);
    SwitchTo(Scene::Meta);
    Game.Run(8);
    // Returning after 8 seconds calls off the release: 11 more seconds pass the ten, yet the
    // groups stay, and the log shows that they were cached just once.
    SwitchTo(Scene::Core);
    Game.Run(11);
    EXPECT_TRUE(HasBattleGroups());
    EXPECT_EQ(Game.Logs.Count("Start caching group fields"), 1);

    SwitchTo(Scene::Meta);
    // With game time stopped, the release can come from real time alone: after 9 seconds the
    // groups are there, after 10.2 they are gone.
    Game->Engine.Scheduler.SetTimeScale(0);
    Game.Run(9);
    EXPECT_TRUE(HasBattleGroups());
    Game.Run(1.2f);
    EXPECT_FALSE(HasBattleGroups());

    Game->Engine.Scheduler.SetTimeScale(1);
    SwitchTo(Scene::Core);
    EXPECT_TRUE(HasBattleGroups());
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

TEST_F(SceneFlowTest, APlayTestBuildReleasesNothing) {
    // Must be set before Start. The 11 seconds below exceed the ten after which the groups go in
    // the test above.
    Game.Options.EditSettings = [](Settings& settings) { settings.Version = "1.1.0"; };
    Game.Start();
    SwitchTo(Scene::Core);
    SwitchTo(Scene::Meta);
    Game.Run(11);
    EXPECT_TRUE(HasBattleGroups());
}

} // namespace
} // namespace Ember

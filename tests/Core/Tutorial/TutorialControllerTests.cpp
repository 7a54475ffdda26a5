/*
 * Runs tutorials described in JSON and checks when they start, which step is current, how they end
 * and what they leave behind. Most tests go through one fixture: the tutorials are written to the
 * content, the game is launched, a start signal is fired, frames are run, and then the controller,
 * the player's data and the log are read. The writing has to come before the launch, while the
 * player's data can be changed only after it. The remaining tests leave the game out and place
 * name comparison, soft masks, holes and pointer handling under test directly, with a bare world
 * and scheduler where they need one.
 */
#include "App/Composition/TutorialServices.h"
#include "Core/Inputs/IInputController.h"
#include "Core/Tutorial/TutorialElements.h"
#include "Core/Tutorial/TutorialHoles.h"
#include "Core/Tutorial/TutorialNames.h"
#include "Core/User/UserData.h"
#include "Engine/Base/SignalBus.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/Button.h"
#include "Support/GameDriver.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

/// The home screen as an empty scene, with the tutorials of a test's own file.
class Tutorials : public testing::Test {
protected:
    // Takes the inside of the "Tutorials" array, so several tutorials are joined with commas by
    // the caller and an empty string gives an empty list. The file is written before the launch so
    // that the launch finds it.
    void Start(std::string_view tutorials) {
        game.Content.Write("configs/tutorials.json", fmt::format(R"({{"Tutorials": [{}]}})", tutorials));
        game.Start();
    }

    TutorialController& Controller() const { return game->Tutorial->Controller; }
    void Signal(std::string name) { game->Engine.Signals.Fire(TutorialSignal{std::move(name)}); }
    // Unlike Signal, this also steps one frame, so that a test can look at the current tutorial
    // right after the call.
    void StartSignal(std::string name) {
        game->Engine.Signals.Fire(TutorialStartSignal{std::move(name)});
        game.Step();
    }
    // Joins the tutorial's id and the index of its step, counted from zero: "next_0" is the first
    // step of "next". An empty string means that no tutorial is running.
    std::string Current() const {
        const TutorialModel* tutorial = Controller().CurrentTutorial();
        return tutorial ? fmt::format("{}_{}", tutorial->id, Controller().CurrentStepIndex()) : "";
    }
    bool InputOn() const { return game->Core.InputGate.GetInputEnabled(); }
    const std::vector<std::string>& Completed() const { return game.User().CompletedTutorials; }

    // Holds only the options at first; the game behind game-> is there once Start has launched it.
    GameDriver game{{.SkipTutorials = false, .CompletedLevels = 1, .BlankScenes = true}};
};

// A bare member without braces around it, to be spliced into a step beside its completeCondition.
constexpr const char* Dimmed = R"("highlights": [{"type": "gui", "target": "camera"}])";

// Builds one tutorial that starts on a custom event. The steps are the inside of the array, and
// extra is pasted right behind it, so it has to bring its own leading comma, as in `,
// "isRepeating": true`. The doubled braces in the format strings here stand for single ones in the
// JSON.
std::string OnSignal(std::string_view id, std::string_view signal, std::string_view steps, std::string extra = "") {
    return fmt::format(
        R"({{"id": "{}", "startConditions": [{{"type": "custom", "eventName": "{}"}}], "steps": [{}]{}}})", id, signal,
        steps, extra);
}

// Both tutorials wait for the same "go", so the second signal shows which of them is still a
// candidate. The first signal uses up "empty" for this launch although it never enters the
// completed list, and so the second one reaches "next".
TEST_F(Tutorials, OneWithoutStepsEndsAtOnceBlocksNothingAndIsTriedAgainOnlyAtTheNextLaunch) {
    Start(OnSignal("empty", "go", "", R"(, "disableInputOnStart": true)") + "," +
          OnSignal("next", "go",
                   fmt::format(R"({{"completeCondition": {{"type": "customEvent", "target": "done"}}, {}}})", Dimmed)));
    StartSignal("go");
    game.Step();
    EXPECT_EQ(Current(), "");
    EXPECT_TRUE(InputOn());

    StartSignal("go");
    EXPECT_EQ(Current(), "next_0");
    game.Run(1.0f);
    // The step waits for an event and not for a touch, so the input stays off until "done" has
    // ended the tutorial.
    EXPECT_FALSE(InputOn());
    Signal("done");
    game.Step(2);
    EXPECT_EQ(Current(), "");
    EXPECT_TRUE(InputOn());
    EXPECT_THAT(Completed(), Contains("next"));
    EXPECT_THAT(Completed(), Not(Contains("empty")));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// The step waits for "ActionComplete", which the end of its own action raises, so the completion
// comes out of the very step that is being run. Both log checks are needed, because a tutorial
// that failed would leave no current one either.
TEST_F(Tutorials, ALastStepThatItsOwnActionCompletesEndsAsASuccess) {
    Start(OnSignal("acting", "go",
                   R"({"completeCondition": {"type": "customEvent", "target": "ActionComplete"},
                       "action": {"type": "enableInput"}})"));
    StartSignal("go");
    game.Run(0.5f);
    EXPECT_EQ(Current(), "");
    EXPECT_TRUE(game.Logs.Contains("End tutorial: acting"));
    EXPECT_FALSE(game.Logs.Contains("Tutorial error"));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// Each round starts a tutorial with something still pending, stops it after 0.5 seconds and starts
// "waiting" in its place. The timer then has 1.5 - 0.5 = 1.0 second to go and the delayed action
// 1.0 - 0.5 = 0.5, so both would fall due within the 2 seconds that follow.
TEST_F(Tutorials, TheTimerOrDelayedActionOfAnEndedTutorialCompletesNothingOfTheNext) {
    const std::string later =
        fmt::format(R"({{"completeCondition": {{"type": "timeOut", "target": "1.5"}}, {}}})", Dimmed);
    const std::string delayed = fmt::format(
        R"({{"completeCondition": {{"type": "soft"}}, "action": {{"type": "hidePanels", "delay": 1.0}}, {}}})", Dimmed);
    // The first step has no action, so nothing of its own raises the "ActionComplete" that it
    // waits for. The second step is there to make a stray completion visible: the current one
    // would then be "waiting_1".
    const std::string waiting = fmt::format(
        R"({{"completeCondition": {{"type": "customEvent", "target": "ActionComplete"}}}}, {{"completeCondition": {{"type": "soft"}}, {}}})",
        Dimmed);
    // Only "waiting" repeats, because it has to start in both rounds, the second time after having
    // been stopped in the first.
    Start(OnSignal("timed", "first", later) + "," + OnSignal("acting", "second", delayed) + "," +
          OnSignal("waiting", "third", waiting, R"(, "isRepeating": true)"));
    for (const char* first : {"first", "second"}) {
        StartSignal(first);
        game.Run(0.5f);
        Controller().StopTutorial();
        StartSignal("third");
        game.Run(2.0f);
        EXPECT_EQ(Current(), "waiting_0") << first;
        Controller().StopTutorial();
    }
    EXPECT_THAT(Completed(), Contains("timed"));                       // a failed tutorial counts as completed
    EXPECT_TRUE(game->View.Views.IsShowing(UiPanel::MetaBottomPanel)); // the stale action hid nothing
}

// The first step is completed by the event that a click on the knob raises, and the soft step
// behind it by a tap. One release could therefore run through both, and the test expects the first
// tap to stop at step 1 and the second to finish the tutorial.
TEST_F(Tutorials, OneReleaseOfAFingerCompletesAtMostOneStep) {
    Start(OnSignal("clicks", "go",
                   R"({"completeCondition": {"type": "customEvent", "target": "pressed"}},
                      {"completeCondition": {"type": "soft"}})"));
    Node& knob = AddRect(game->Boot.MainCanvas, "Knob", Placement::Centered({300, 300}));
    knob.Add<Button>();
    // Turns a click on the knob into the "pressed" event that the first step waits for.
    knob.Add<TutorialButtonClickCompleteCondition>(game->Engine.Signals, "pressed");
    StartSignal("go");
    game.Run(0.5f);
    game.Tap("Knob");
    EXPECT_EQ(Current(), "clicks_1");
    game.Tap("Knob");
    game.Step();
    EXPECT_EQ(Current(), "");
}

// The window's tutorial may start only while "other" is not completed. The input is already taken
// when the window begins to show, and the condition is made to fail after that, so nothing starts
// that could give the input back at its own end.
TEST_F(Tutorials, InputTakenForAWindowsTutorialThatThenDoesNotStartComesBack) {
    Start(fmt::format(R"({{"id": "onReward", "steps": [{{"completeCondition": {{"type": "soft"}}, {}}}],
                          "startConditions": [{{"type": "ui", "id": "rewardWindow", "tutorialNotCompleted": "other"}}]}})",
                      Dimmed));
    // Runs between the taking of the input and the attempt to start. Adding "other" to the
    // completed list here is what makes the start condition fail.
    Subscription showing = game->View.Views.WindowShowing.Subscribe([this](Window) {
        EXPECT_FALSE(InputOn()); // taken for the tutorial that the window is to start
        game.User().CompletedTutorials.emplace_back("other");
    });
    game->View.Views.Show(Window::RewardWindow);
    // The two seconds below count only from the moment the window is up and no "Loader" is left in
    // the scene.
    ASSERT_TRUE(game.RunUntil([this] { return game->View.Views.IsShowingAnyWindow() && !game.Find("Loader"); }));
    game.Run(2.0f);
    EXPECT_EQ(Current(), "");
    EXPECT_TRUE(InputOn());
}

// The pointer has a delay of 0.5 seconds. It must be missing 0.3 seconds after "done" and be there
// at 0.3 + 0.5 = 0.8 seconds.
TEST_F(Tutorials, AfterASuccessAnArrowPointsAtItsElementUntilTheNextPress) {
    Start(OnSignal("pointing", "go", R"({"completeCondition": {"type": "customEvent", "target": "done"}})",
                   R"(, "afterTutorialPointer": {"target": "deploymentPanel", "element": "StartButton", "delay": 0.5,
                         "pointer": {"rotation": 180, "offset": 60}})"));
    game->View.Views.Show(UiPanel::DeploymentPanel);
    StartSignal("go");
    game.Run(0.5f);
    Signal("done");
    game.Run(0.3f);
    EXPECT_FALSE(game.IsShown("ArrowContainer"));
    game.Run(0.5f);
    ASSERT_TRUE(game.IsShown("ArrowContainer/Pointer/Arrow/ArrowImage"));
    const Vec2 start = game.PointOf("StartButton");
    EXPECT_NEAR(game.PointOf("ArrowContainer/Pointer").x, start.x, 1.0f);
    EXPECT_GT(game.PointOf("ArrowContainer/Pointer/Arrow").y, start.y); // above it, pointing down

    // The press lands 600 units above the button, which shows that a press elsewhere also puts the
    // arrow away, and not just one on the element it points at.
    game.Press(game.PointOf("StartButton") + Vec2(0, 600));
    game.Release();
    game.Run(0.3f);
    EXPECT_FALSE(game.IsShown("ArrowContainer"));
    EXPECT_THAT(game.Errors(), IsEmpty());
}

// Each case becomes a repeating tutorial with an event of its own, so one launch serves the whole
// table. A case passes when its signal makes its tutorial current, or leaves none current if its
// condition should fail.
TEST_F(Tutorials, AStartConditionHoldsOnlyWhenEachOfItsTestsPasses) {
    struct Case {
        const char* Condition; // members beside the event's name
        bool Starts;
    };
    // The player below has install version 6 and only the Shop tab open. A maximum of -1 therefore
    // sets no limit, 6 still lets version 6 in, and 5 shuts it out. No tutorial called "never" has
    // been completed, which satisfies tutorialNotCompleted and fails tutorialCompleted. A custom
    // condition of an unknown type fails too.
    const std::vector<Case> cases{
        {R"("currentScene": "Meta")", true},
        {R"("currentScene": "meta")", false}, // the scene's exact name
        {R"("currentScene": "Core")", false},
        {R"("tutorialNotCompleted": "never")", true},
        {R"("tutorialCompleted": "never")", false},
        {R"("maxInstallVersion": -1)", true},
        {R"("maxInstallVersion": 6)", true},
        {R"("maxInstallVersion": 5)", false},
        {R"("customStartCondition": {"type": "OpenIconsController", "param": "Shop"})", true},
        {R"("customStartCondition": {"type": "OpenIconsController", "param": "Upgrades"})", false},
        {R"("customStartCondition": {"type": "Nobody", "param": "Shop"})", false},
    };
    std::string file;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // The comma goes in front of each object but the first, which keeps the list valid JSON.
        file += fmt::format(
            R"({}{{"id": "case{}", "isRepeating": true, "steps": [{{"completeCondition": {{"type": "soft"}}, {}}}],
                                "startConditions": [{{"type": "custom", "eventName": "Go{}", {}}}]}})",
            i ? "," : "", i, Dimmed, i, cases[i].Condition);
    }
    Start(file);
    // These values are set after the launch and still decide the cases, because the conditions are
    // tested when a signal comes and not when the file is read.
    game.User().StatisticData.installVersion = 6;
    game.User().OpenTabsData = OpenTabsData{{MetaTabs::Shop}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        StartSignal(fmt::format("go{}", i)); // names compare without the case of their first letter
        EXPECT_EQ(Current(), cases[i].Starts ? fmt::format("case{}_0", i) : "") << cases[i].Condition;
        game.Run(0.5f);
        // Makes room for the next case, since a tutorial left running would still be the current
        // one when the next signal is checked.
        Controller().StopTutorial();
        game.Step();
    }
    EXPECT_THAT(Completed(), IsEmpty()); // a repeating tutorial is never recorded
}

// The first two tutorials differ only in "oneInGameSession", so that flag alone accounts for the
// different outcome of their second start. The third does not repeat, which is why it, unlike the
// others, ends up in the completed list.
TEST_F(Tutorials, ARepeatingOneStartsAgainUnlessOncePerLaunchAndALostConnectionEndsOneThatAsksForIt) {
    const std::string step = fmt::format(R"({{"completeCondition": {{"type": "soft"}}, {}}})", Dimmed);
    Start(OnSignal("again", "again", step, R"(, "isRepeating": true)") + "," +
          OnSignal("once", "once", step, R"(, "isRepeating": true, "oneInGameSession": true)") + "," +
          OnSignal("online", "online", step, R"(, "disableTutorialOnLostInternet": true)"));
    // Each is started twice: the first time always, the second only without its once-per-launch flag.
    for (const auto& [signal, second] : {std::pair("again", "again_0"), std::pair("once", "")}) {
        // Lists what is expected after the first and the second signal: "again_0" twice for
        // "again", but "once_0" and then nothing for "once".
        for (const std::string& expected : {fmt::format("{}_0", signal), std::string(second)}) {
            StartSignal(signal);
            EXPECT_EQ(Current(), expected) << signal;
            game.Run(0.5f);
            Controller().StopTutorial();
            game.Step();
        }
    }
    EXPECT_THAT(Completed(), IsEmpty());

    StartSignal("online");
    game.Run(0.5f);
    // True leaves the tutorial alone, while false ends it within the call, without a frame in
    // between. Such an end is logged as an error and recorded as completed all the same.
    game->Server.Server.InternetStateChanged.Raise(true);
    EXPECT_EQ(Current(), "online_0");
    game->Server.Server.InternetStateChanged.Raise(false);
    EXPECT_EQ(Current(), "");
    EXPECT_THAT(Completed(), Contains("online"));
    EXPECT_TRUE(game.Logs.Contains("Tutorial error: online"));
}

// Three searches run side by side: one limited to 2 seconds, one whose time of 0 means no limit,
// and one for a name that stands for nothing. The last is done at once with an empty result and a
// line in the log.
TEST_F(Tutorials, ASearchForATargetWaitsForItsShowUntilItsTimeAndNamesOnlyANameThatIsNothing) {
    Start("");
    TutorialGUIHelper& helper = game->Tutorial->Helper;
    const Task<Handle<BaseViewerController>> limited = helper.FindGuiTarget("rewardWindow", 2.0f);
    const Task<Handle<BaseViewerController>> patient = helper.FindGuiTarget("rewardWindow", 0.0f);
    const Task<Handle<BaseViewerController>> nothing = helper.FindGuiTarget("nowhere", 2.0f);
    EXPECT_TRUE(nothing.IsDone());
    EXPECT_FALSE(nothing.Result());
    EXPECT_TRUE(game.Logs.Contains("No found UIController for nowhere"));
    // After 1.5 seconds the limited search is still within its 2 seconds, and after 2.5 it has
    // given up. Its result is empty, but nothing is logged, because the name is a known one whose
    // window was merely not shown.
    game.Run(1.5f);
    EXPECT_FALSE(limited.IsDone());
    game.Run(1.0f);
    ASSERT_TRUE(limited.IsDone());
    EXPECT_FALSE(limited.Result());
    EXPECT_FALSE(game.Logs.Contains("No found UIController for rewardWindow"));

    game->View.Views.Show(Window::RewardWindow);
    game.Step();
    EXPECT_FALSE(patient.IsDone()); // made, but still showing
    // The search is through only when the window has finished showing, and it then yields the same
    // controller that the view manager holds for that window.
    ASSERT_TRUE(game.RunUntil([&] { return patient.IsDone(); }, 5.0f));
    EXPECT_TRUE(patient.Result());
    EXPECT_EQ(patient.Result().Get(), game->View.Views.Get(Window::RewardWindow));
}

// With "useAnchors" off, the offset is counted from the middle of the screen, in the screen's own
// units. An offset of 100, -300 thus puts the bubble 100 to the right of the middle and 300 below
// it.
TEST_F(Tutorials, ABubbleWithoutAnchorsStandsOnItsPointOfTheScreenAndOneForTheCameraHasNoTail) {
    Start(OnSignal("telling", "go", R"({"completeCondition": {"type": "soft"},
        "highlights": [{"type": "gui", "target": "camera", "bubbleLocaleId": "tutorial_merge", "useAnchors": false,
                        "bubbleOffset": {"x": 100, "y": -300}}]})"));
    StartSignal("go");
    game.Run(1.0f);
    ASSERT_TRUE(game.IsShown("TutorialBubble/Body"));
    const Vec2 middle = game->Engine.World.System<Screen>().Size * 0.5f;
    const Vec2 at = game.PointOf("TutorialBubble");
    EXPECT_NEAR(at.x, middle.x + 100, 1.0f);
    EXPECT_NEAR(at.y, middle.y - 300, 1.0f);
    EXPECT_FALSE(game.IsShown("TutorialBubble/Body/Tail"));
}

/// A panel's part that takes a second over what a step asks of it.
class SlowAction : public Component, public ITutorialActionController {
public:
    using Component::Component;

    // Notes the parameter before it waits, so a test can see that the request has arrived while
    // the action is still under way.
    Task<> CustomTutorialAction(std::string parameter) override {
        Asked.push_back(std::move(parameter));
        co_await GetScheduler().Delay(1.0f);
    }

    std::vector<std::string> Asked;
};

// At 0.5 seconds the hook has been asked but its one second is not over, so step 0 is still
// current. At 1.2 seconds it is over, and the second step, whose target does not exist, has
// completed as well and ended the tutorial.
TEST_F(Tutorials, ACustomActionReachesItsPanelsHookAndTheStepWaitsForIt) {
    Start(OnSignal("asking", "go",
                   R"({"completeCondition": {"type": "customEvent", "target": "ActionComplete"},
                       "action": {"type": "customAction", "target": "metaBottomPanel", "param": "wave"}},
                      {"completeCondition": {"type": "customEvent", "target": "ActionComplete"},
                       "action": {"type": "customAction", "target": "nowhere", "param": "wave"}})"));
    // The hook sits on the panel's own node and has to be there before the signal, since the first
    // step's action looks for it.
    auto& hook = game->View.Views.Get(UiPanel::MetaBottomPanel)->GetNode().Add<SlowAction>();
    StartSignal("go");
    game.Run(0.5f);
    EXPECT_EQ(Current(), "asking_0");
    EXPECT_THAT(hook.Asked, testing::ElementsAre("wave"));
    game.Run(0.7f);
    // A name that is no window, scene or panel does nothing and still says it is through.
    EXPECT_EQ(Current(), "");
    EXPECT_THAT(hook.Asked, testing::ElementsAre("wave"));
    EXPECT_THAT(Completed(), Contains("asking"));
    EXPECT_FALSE(game.Logs.Contains("Tutorial error"));
}

TEST(TutorialNameComparison, TheFirstLettersAreComparedWithoutTheirCaseAndTheRestExactly) {
    EXPECT_TRUE(CompareString("shopWindow", "ShopWindow"));
    EXPECT_TRUE(CompareString("ShopWindow", "shopWindow"));
    EXPECT_FALSE(CompareString("shopwindow", "ShopWindow"));
    // Two empty names do not count as equal, so a name left empty matches nothing here, not even
    // another empty one.
    EXPECT_FALSE(CompareString("", ""));
    EXPECT_FALSE(CompareString("", "Shop"));
}

// The last argument is the number of borders, so the good indices are 0 to 2. An index of 1 is
// kept even for a size of 10 x 10, while 7, -1 and -5 are out of range and leave the choice to the
// size: 320 x 140 gives 0, 360 x 180 gives 1 and 600 x 400 gives 2.
TEST(TutorialSoftMask, ChoosesItsBorderBySizeUnlessTheIndexIsGoodAndDarkensWhileTheDimmingIsFaint) {
    struct Case {
        int Configured;
        Vec2 Size;
        int Chosen;
    };
    for (const Case& c : {Case{-1, {320, 140}, 0}, Case{-1, {360, 180}, 1}, Case{-1, {600, 400}, 2},
                          Case{1, {10, 10}, 1}, Case{7, {320, 140}, 0}, Case{-5, {600, 400}, 2}}) {
        EXPECT_EQ(TutorialSoftMask::ChooseIndex(c.Configured, c.Size, 3), c.Chosen)
            << c.Configured << " " << c.Size.x << "x" << c.Size.y;
    }
    Scheduler clock;
    World world(clock);
    auto& mask = world.Root().AddChild("Mask").Add<TutorialSoftMask>(std::vector<SoftMaskSprite>{{10}, {20}, {30}});
    // The first two values are half of what the alpha lacks of 1: (1 - 0.5) / 2 = 0.25 and (1 -
    // 0.75) / 2 = 0.125. At 0.9 the same rule would give 0.05, but the expected value is 0, so the
    // darkening stops somewhere between 0.75 and 0.9.
    for (const auto& [alpha, darker] : {std::pair(0.5f, 0.25f), std::pair(0.75f, 0.125f), std::pair(0.9f, 0.0f)}) {
        mask.SetColor(Color::Black().WithAlpha(alpha));
        EXPECT_NEAR(mask.GetMaterial().Darker, darker, 1e-5f);
    }
}

} // namespace
} // namespace Ember

namespace Ember {
namespace {

// The target is 300 x 120 and has a child of 340 x 20, so the largest part in each direction makes
// 340 x 120. A size from the file takes the place of that measure.
TEST(TutorialHoles, AreSizedByTheFileOrByTheLargestPartOfTheTargetAndFollowIt) {
    Scheduler clock;
    World world(clock);
    Node& canvas = world.Root().AddChild("Canvas");
    canvas.Add<Canvas>();
    Node& target = AddRect(canvas, "Target", Placement::Centered({300, 120}));
    AddRect(target, "Wider", Placement::Centered({340, 20}));
    // Gives each hole a node of its own under the root, which owns it, so the returned reference
    // stays good for as long as the world does. The canvas is set before the hole is built from
    // the target.
    const auto holeOf = [&](const GuiHighlight& highlight, bool soft) -> TutorialGuiHole& {
        Node& node = world.Root().AddChild("Hole");
        auto& hole =
            node.Add<TutorialGuiHole>(node.Add<TutorialSoftMask>(std::vector<SoftMaskSprite>{{10}, {20}, {30}}), 501);
        hole.MainCanvasTransform = canvas;
        soft ? hole.buildSoftHighlight(target, highlight) : hole.buildRectangleHighlight(target, highlight);
        return hole;
    };
    struct Case {
        int Width, Height, Expand;
        bool Soft;
        Vec2 Size;
        float Feather; // of the border that the size chooses; 0 for a hard edge
    };
    // Without a size from the file the expansion is added once to each side length: 340 + 20 by
    // 120 + 20 gives 360 x 140, which chooses the second border, 20. A width of 101 comes out as
    // 100. As soon as one length is given, the other is taken as it stands and the expansion is
    // left out, so 0 x 80 stays 0 x 80.
    for (const Case& c : {Case{0, 0, 20, true, {360, 140}, 20}, Case{0, 0, 0, true, {340, 120}, 10},
                          Case{101, 40, 0, false, {100, 40}, 0}, Case{0, 80, 50, true, {0, 80}, 0}}) {
        GuiHighlight highlight;
        std::tie(highlight.width, highlight.height, highlight.expand, highlight.softMaskIndex) =
            std::tuple(c.Width, c.Height, c.Expand, -1);
        const TutorialGuiHole& hole = holeOf(highlight, c.Soft);
        ASSERT_EQ(hole.Parts().size(), 1u);
        EXPECT_EQ(hole.Parts()[0].Size, c.Size) << c.Width << "x" << c.Height << "+" << c.Expand;
        const std::vector<HoleShape> shapes = hole.ScreenShapes();
        EXPECT_EQ(shapes[0].Center, Vec2(540, 1200));
        // The feather can be no wider than half the shorter side, so a hole without width has
        // none, whichever border is chosen.
        EXPECT_EQ(shapes[0].Feather, std::min(c.Feather, std::min(c.Size.x, c.Size.y) * 0.5f));
    }

    // Put on a layer of its own, the target covers its widest part around its own middle.
    const Rect box = TutorialGuiHole::SetLayerRecursively(target, 7, false);
    EXPECT_EQ(box, Rect::FromCenter({540, 1200}, {340, 120}));
    EXPECT_EQ(target.Children().front()->Layer(), 7);

    // The hole is built first and the target moved afterwards. After a step its centre has gone
    // along: 540 + 100 = 640 and 1200 - 50 = 1150.
    TutorialGuiHole& followed = holeOf(GuiHighlight{}, false);
    RectOf(target).AnchoredPosition = {100, -50};
    world.Step();
    EXPECT_EQ(followed.ScreenShapes()[0].Center, Vec2(640, 1150));
}

} // namespace
} // namespace Ember

namespace Ember {
namespace {

/// What reaches an element's tutorial side of its pointer events.
class PointerLog : public Component,
                   public ITutorialPointerDownHandler,
                   public ITutorialPointerUpHandler,
                   public ITutorialPointerClickHandler {
public:
    using Component::Component;

    void OnPointerDown(const PointerEvent&) override { Events += "down "; }
    void OnPointerUp(const PointerEvent&) override { Events += "up "; }
    void OnPointerClick(const PointerEvent&) override { Events += "click "; }

    // Holds the names in the order of their arrival, so that comparing one string checks both the
    // order and the number of events.
    std::string Events;
};

// The group decides about a press and a click, but a release gets through even when the group is
// not interactable, so an element pressed before the lock still learns that it was let go.
TEST(TutorialPointerHandler, PassesPressesOnWhileItsGroupAllowsAndTakesTheElementBackInResetMode) {
    Scheduler clock;
    World world(clock);
    Node& canvas = world.Root().AddChild("Canvas");
    canvas.Add<Canvas>();
    auto& group = canvas.Add<CanvasGroup>();
    Node& element = AddRect(canvas, "Element", Placement::Centered({200, 100}));
    auto& log = element.Add<PointerLog>();
    auto& handler = element.Add<TutorialPointerHandler>();
    world.Step();

    const PointerEvent event;
    for (const bool interactable : {true, false}) {
        group.Interactable = interactable;
        log.Events.clear();
        handler.OnPointerDown(event);
        handler.OnPointerUp(event);
        handler.OnPointerClick(event);
        EXPECT_EQ(log.Events, interactable ? "down up click " : "up ") << interactable;
    }

    // The log still holds the "up " of the locked round, which is the first word of the final "up
    // down up ". The other two come from the press and release below; the second press adds
    // nothing, because the element is then on its way back to where it was pressed.
    handler.EnableResetable(true);
    handler.TutorialPointerDown(event);
    RectOf(element).AnchoredPosition = {300, 40};
    handler.TutorialPointerUp(event);
    handler.TutorialPointerDown(event); // while it moves back
    for (int frame = 0; frame < 40; ++frame)
        world.Step();
    EXPECT_EQ(RectOf(element).AnchoredPosition, Vec2(0.0f));
    EXPECT_EQ(log.Events, "up down up ");
}

} // namespace
} // namespace Ember

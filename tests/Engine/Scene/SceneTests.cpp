/*
 * Pins down the life of nodes and components: the order of their callbacks, what destruction ends,
 * how transforms combine and how templates fail. A Recorder appends a word to a string in each
 * callback, so a test compares a whole history as one text. The string lives outside the component
 * and can still be read after the component is gone.
 */
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/World.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;

class Recorder : public Component {
public:
    Recorder(Node& node, std::string& calls) : Component(node), _calls(calls) {}

    // Touches the component after the wait, so it has to run in the component's own Tasks(), which
    // end with it. That is why the 0.1 s wait, due within the ten steps below, adds no second
    // "task".
    Task<> NoteAfter(Task<> wait) {
        co_await wait;
        _calls += "task ";
    }

    std::function<void()> InUpdate = [] {};

private:
    void OnCreated() override { _calls += "created "; }
    void OnEnable() override { _calls += "enabled "; }
    void OnStart() override { _calls += "start "; }
    void OnUpdate(float) override {
        InUpdate();
        _calls += "update ";
    }
    void OnLateUpdate(float) override { _calls += "late "; }
    void OnDisable() override { _calls += "disabled "; }
    void OnDestroy() override { _calls += "destroyed "; }

    std::string& _calls;
};

struct Scenes : testing::Test {
    std::string calls;
    Scheduler scheduler;
    World world{scheduler};
};

TEST_F(Scenes, AComponentThatDestroysItsAncestorFinishesTheStep) {
    Node& window = world.Root().AddChild("Window");
    Recorder& recorder = window.AddChild("Button").Add<Recorder>(calls);
    Event<> event;
    recorder.Keep(event.Subscribe([&] { calls += "event "; }));
    recorder.Tasks().Run(recorder.NoteAfter(scheduler.Delay(0)));
    recorder.Tasks().Run(recorder.NoteAfter(scheduler.Delay(0.1)));
    // Destroys the node and then its ancestor in the middle of an update. The step still finishes
    // with the task and the late update, and each closing callback comes once. The kept
    // subscription ends too, so the event raised later is not heard.
    recorder.InUpdate = [&] {
        recorder.GetNode().Destroy();
        window.Destroy();
    };
    const Handle<Node> node = window;
    const Handle<Component> component = Handle(recorder);

    for (int step = 0; step < 10; ++step)
        world.Step();
    event.Raise();
    EXPECT_EQ(calls, "created enabled start update task late disabled destroyed ");
    EXPECT_FALSE(node);
    EXPECT_FALSE(component);
    EXPECT_THROW(node->Name(), std::logic_error);
}

TEST_F(Scenes, AnInactiveAncestorSilencesAComponentAndAFailingOneStopsNoOther) {
    const LogCapture log;
    std::string unused;
    world.Root().AddChild("Broken").Add<Recorder>(unused).InUpdate = [] { throw std::runtime_error("broken"); };
    Node& hidden = world.Root().AddChild("Hidden");
    hidden.SetActive(false);
    Node& child = hidden.AddChild("Child");
    child.Add<Recorder>(calls);
    world.Step();
    EXPECT_EQ(calls, "created ");

    // Leaving the inactive parent is enough to enable and start the component. It also takes the
    // child out of the subtree that is destroyed next.
    child.SetParent(world.Root());
    hidden.Destroy();
    world.Step();
    EXPECT_EQ(calls, "created enabled start update late ");
    EXPECT_THAT(log.Errors(), ElementsAre("broken", "broken"));
    // The world belongs to the fixture and outlives the local string, so the Recorder writing to
    // that string has to go before the test returns.
    world.Clear();
}

TEST_F(Scenes, TransformsFollowTheParent) {
    Node& parent = world.Root().AddChild("Parent");
    Node& child = parent.AddChild("Child");
    child.SetLocalPosition(WorldForward);
    EXPECT_EQ(child.Position(), WorldForward);
    parent.SetLocalPosition({0, 1, 0});
    parent.SetLocalRotation(FromEulerDegrees({0, 90, 0}));
    parent.SetLocalScale(2.0f);
    // The turn by 90 degrees takes forward (0, 0, 1) to right (1, 0, 0), scale 2 makes it (2, 0,
    // 0), and the parent's position adds 1 to y.
    EXPECT_LT(glm::distance(child.Position(), Vec3(2, 1, 0)), 1e-5f);

    child.SetParentKeepingPose(world.Root());
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(2, 1, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.Forward(), LookRotation(WorldRight) * WorldForward), 1e-5f);
}

TEST_F(Scenes, AFailingTemplateLeavesNothingBehind) {
    TemplateRegistry templates;
    templates.Add("Broken", [this](Node& root) {
        root.Add<Recorder>(calls);
        // The new child has no Recorder, so this Get throws when the template is half built. The
        // Recorder already added is created and destroyed but never enabled.
        root.Get<Recorder>().GetNode().AddChild("Empty").Get<Recorder>();
    });
    EXPECT_THROW(templates.Instantiate("Broken", world.Root()), std::out_of_range);
    EXPECT_THROW(templates.Instantiate("Missing", world.Root()), std::out_of_range);
    world.Step();
    EXPECT_EQ(calls, "created destroyed ");
    EXPECT_TRUE(world.Root().Children().empty());
}

} // namespace
} // namespace Ember

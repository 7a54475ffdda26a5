/*
 * Sends presses through a real input system and a button to test when the gate lets clicks pass.
 * InputController keeps the sources that have closed it, CustomInputModule stands between the
 * pointer and the button, and two counters tell clicks from finger taps. Pressing and releasing
 * each advance the world one step, so that the input is handled before a test looks at the result.
 */
#include "Core/Inputs/CustomInputModule.h"
#include "Core/Inputs/InputController.h"
#include "Core/Unused/Inputs/InputManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

class InputGateTest : public testing::Test {
protected:
    InputGateTest() {
        Panel.Add<Canvas>();
        Target.GetNode().Add<Image>();
        Listening += Target.Clicked.Subscribe([this] { ++Clicks; });
        Listening += Pointer.FingerTap.Subscribe([this](const Finger&) { ++Gestures; });
    }

    void Press() {
        Pointer.Press(0, Middle);
        Stage.Step();
    }
    void Release() {
        Pointer.Release(0, Middle);
        Stage.Step();
    }
    int ClicksOfATap() {
        Press();
        Release();
        // Returns the count and resets it, so that one tap's clicks do not leak into the next
        // check.
        return std::exchange(Clicks, 0);
    }

    const Vec2 Middle{540, 1200};
    // The order matters: the module needs the pointer's router, the gate the module's address, and
    // the button its panel.
    Scheduler Clocks;
    World Stage{Clocks};
    Input& Pointer = Stage.System<Input>();
    CustomInputModule Module{Pointer.Router()};
    InputController Gate{&Module, EngineLogger()};
    Node& Panel = Stage.Root().AddChild("Panel");
    Button& Target = AddRect(Panel, "Target").Add<Button>();
    Subscriptions Listening;
    int Clicks = 0;
    int Gestures = 0;
};

TEST_F(InputGateTest, OpensOnlyWhenEverySourceIsOn) {
    const LogCapture log;
    Gate.SetInputEnabled(InputSource::Tutorial, false);
    Gate.SetInputEnabled(InputSource::CrossSceneLoader, false);
    // Switching on a source that was never off adds no blocker, but it is still logged.
    Gate.SetInputEnabled(InputSource::LoadLevel, true);
    EXPECT_THAT(Gate.InputBlockers(), testing::ElementsAre("Tutorial", "CrossSceneLoader"));
    EXPECT_EQ(log.Lines().back(), "SetInputEnabled source:LoadLevel value:True IsInputEnabled:False");

    Gate.SetInputEnabled(InputSource::Tutorial, true);
    // One of two blockers is gone, which is not enough for a click. The finger tap is counted all
    // the same, since the gate holds back clicks and not gestures.
    EXPECT_EQ(ClicksOfATap(), 0);
    EXPECT_EQ(Gestures, 1);
    Gate.SetInputEnabled(InputSource::CrossSceneLoader, true);
    EXPECT_EQ(ClicksOfATap(), 1);
}

TEST_F(InputGateTest, AMarkOnAParentLetsClicksThrough) {
    Gate.SetInputEnabled(InputSource::Tutorial, false);
    // The mark sits on the panel, yet it opens the way for the button below it while the gate
    // stays closed.
    auto& mark = Panel.Add<CustomInputObject>();
    EXPECT_EQ(ClicksOfATap(), 1);

    mark.Destroy();
    // The tap comes after a step, once the destroyed mark is gone.
    Stage.Step();
    EXPECT_EQ(ClicksOfATap(), 0);
}

TEST_F(InputGateTest, ClosingDuringAPressLeavesNoButtonStuck) {
    InputManager queries;
    const DefaultInputExecutor executor(Pointer);
    Press();
    EXPECT_TRUE(Target.IsHeld());
    // Without an executor the query answers false even though the pointer is down.
    EXPECT_FALSE(queries.GetMouseButton(0));
    queries.SetInputExecutor(&executor);
    EXPECT_TRUE(queries.GetMouseButton(0));

    // Closes the gate between press and release: the button must still let go, but the release
    // must not count as a click.
    Gate.SetInputEnabled(InputSource::LoadLevel, false);
    Release();
    EXPECT_FALSE(Target.IsHeld());
    EXPECT_EQ(Clicks, 0);
}

} // namespace
} // namespace Ember

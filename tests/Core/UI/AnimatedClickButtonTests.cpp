/*
 * Touches an animated button with a simulated finger and counts its clicks, finished bounces and
 * vibration pulses. No game is launched: a small world holds a window with the button, and its
 * time moves only when a test steps it. The numbers of steps in the tests are therefore points on
 * the animation, from the shrinking under the finger through the click and the overshoot to rest.
 */
#include "Core/Haptics/IVibrationController.h"
#include "Core/UI/AnimatedClickButton.h"
#include "Engine/Input/Input.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"

#include <gtest/gtest.h>

namespace Ember {
namespace {

struct CountedVibration final : IVibrationController {
    int Pulses = 0;

    void VibrateEffect(VibrationEffect) override { ++Pulses; }
};

/// A window with one button, whose right edge is at x = 640.
class AnimatedButtonTest : public testing::Test {
protected:
    // Lies 10 units inside the right edge, so small moves to the right are enough to leave the
    // button.
    static constexpr Vec2 Inside{630, 1200};

    AnimatedButtonTest() {
        Page.Add<Canvas>();
        Animated.Keep(Animated.GetButton()->Clicked.Subscribe([this] { ++Clicks; }));
        Animated.Keep(Animated.OnAnimationsFinished.Subscribe([this] { ++Bounces; }));
    }

    void Step(int steps) {
        while (steps-- > 0)
            Stage.Step();
    }

    /// Presses, passes the points that far to the right, and lets go at the last.
    void Touch(const std::vector<float>& path = {0}) {
        Fingers.Press(0, Inside);
        for (const float x : path) {
            Step(5);
            Fingers.Move(0, Inside + Vec2(x, 0));
        }
        Fingers.Release(0, Inside + Vec2(path.back(), 0));
        Step(20);
    }

    // Members are built in the order of their declaration, and the later ones use the earlier: the
    // world takes the scheduler, the button its page and the vibration counter.
    int Clicks = 0, Bounces = 0;
    CountedVibration Vibration;
    Scheduler Time;
    World Stage{Time};
    Input& Fingers = Stage.System<Input>();
    Node& Page = Stage.Root().AddChild("Window");
    CanvasGroup& WindowGroup = Page.Add<CanvasGroup>();
    Node& Target = AddRect(Page, "Button", Placement::Centered({200, 200}));
    AnimatedClickButton& Animated =
        Target.Add<AnimatedClickButton>(AnimatedClickButton::Parts{.Receiver = Target.Add<PointEventsReceiver>(),
                                                                   .WindowButton = Target.Add<Button>(),
                                                                   .Group = Target.Add<CanvasGroup>()},
                                        Vibration);
};

// Two steps in, the button has shrunk but not clicked; by the sixth it has clicked, by the
// thirteenth it has grown past its size, and by the twenty-third it is at rest.
TEST_F(AnimatedButtonTest, AQuickTapClicksOnceAtTheStartOfTheBounce) {
    Fingers.Press(0, Inside);
    Fingers.Release(0, Inside);
    Step(2);
    EXPECT_EQ(Clicks, 0);
    EXPECT_LT(Target.LocalScale().x, 1);
    Step(4);
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Bounces, 0);
    Step(7);
    EXPECT_GT(Target.LocalScale().x, 1.03f);
    Step(10);
    EXPECT_EQ(Target.LocalScale(), Vec3(1));
    EXPECT_EQ(std::tuple(Clicks, Bounces, Vibration.Pulses), std::tuple(1, 1, 1));
}

TEST_F(AnimatedButtonTest, OnlyAFingerThatLeftAndEndsFarAwayDoesNotClick) {
    // The button spans x from 440 to 640. The paths end at 530, which is inside, at 645, just 5
    // past the edge, at 625 after a trip to 730, and at 660. Only the last, 20 past the edge,
    // loses its click, and even then the bounce is played.
    const std::pair<std::vector<float>, int> cases[] = {{{-100}, 1}, {{15}, 1}, {{100, -5}, 1}, {{30}, 0}};
    for (const auto& [path, clicks] : cases) {
        Clicks = Bounces = 0;
        Touch(path);
        EXPECT_EQ(Clicks, clicks) << path.front();
        EXPECT_EQ(Bounces, 1);
    }
}

TEST_F(AnimatedButtonTest, ItsOwnLockAndItsWindowsBothStopIt) {
    Animated.DisabledParent = AddRect(Target, "Lock");
    Animated.Interactable(false);
    EXPECT_TRUE(Animated.DisabledParent->IsActive());
    // The button's own lock leaves the window's group alone, so other elements of the window would
    // stay usable.
    EXPECT_TRUE(WindowGroup.Interactable);
    Touch();
    Animated.Interactable(true);
    EXPECT_FALSE(Animated.DisabledParent->IsActive());
    WindowGroup.Interactable = false;
    Touch();
    EXPECT_EQ(std::tuple(Clicks, Bounces, Vibration.Pulses), std::tuple(0, 0, 0));
}

TEST_F(AnimatedButtonTest, AnInterruptedPressSpringsBackWithoutAClick) {
    Fingers.Press(0, Inside);
    Step(5);
    Fingers.CancelPresses();
    Step(20);

    Fingers.Press(0, Inside);
    Step(5);
    // Here the window is locked between the press and the release, so the release finds a button
    // that may no longer click.
    WindowGroup.Interactable = false;
    Fingers.Release(0, Inside);
    Step(20);
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(Target.LocalScale(), Vec3(1));
}

} // namespace
} // namespace Ember

/*
 * Plays tween presets, value changes, tween callbacks and scene placers against a world that is
 * stepped by hand, then compares nodes, texts and logs with fixed expectations. A shared fixture
 * owns the scheduler, the world built on it and one node to animate. Nothing moves between steps,
 * so a check placed after a run sees the state of an exact moment, and the placer tests reuse the
 * same fixture under a second name.
 */
#include "Core/Extensions/ReadyToUseAnimations.h"
#include "Core/Extensions/TweenExtensions.h"
#include "Core/Unused/Scene/ScenePlacers.h"
#include "Core/Unused/Scene/ScreenSize.h"
#include "Core/Utils/TransformFollower.h"
#include "Engine/Render/Screen.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/TextLabel.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using namespace ReadyToUseAnimations;
using testing::ElementsAre;

class PresetTest : public testing::Test {
protected:
    // Rounding to the nearest step matters: a float product just below a whole number would lose a
    // step if it were truncated.
    void Run(float seconds) {
        for (auto steps = std::lround(seconds * StepsPerSecond); steps > 0; --steps)
            Stage.Step();
    }

    // Declared before the world, which is constructed from it; members are initialised in this
    // order and destroyed in reverse.
    Scheduler Clocks;
    World Stage{Clocks};
    Node& Object = Stage.Root().AddChild("Object");
};

TEST_F(PresetTest, EachPassesThroughItsKeyPose) {
    // The key pose is one in the middle of the motion. The slide down is at y 60 a third of the
    // way through its 0.6 s, counted after its 0.1 s delay, so it first rises 50 above its start;
    // the slide up is at the same height after two thirds.
    const struct {
        const char* Name;
        std::function<Sequence(Node&)> Make;
        float KeyTime;
        Vec3 KeyPosition, KeyScale, EndPosition, EndScale;
    } cases[] = {
        {"bounce",
         [](Node& node) { return DoBounceInSequence(node, Vec2(1.2f), {}, 0.2f, 0.1f); },
         0.2f,
         {5, 10, 0},
         {1.2f, 1.2f, 3},
         {5, 10, 0},
         {1, 1, 3}},
        {"down",
         [](Node& node) { return DoWindowVerticalSlideDown(node, {.Delay = 0.1f, .Duration = 0.6f}); },
         0.3f,
         {5, 60, 0},
         {2, 2, 3},
         {5, -1200, 0},
         {2, 2, 3}},
        {"up",
         [](Node& node) { return DoWindowVerticalSlideUp(node, {.Duration = 0.6f}); },
         0.4f,
         {5, 60, 0},
         {2, 2, 3},
         {5, 10, 0},
         {2, 2, 3}},
        {"slide",
         [](Node& node) { return DoCharacterHorizontalSlide(node, 0.2f, 0.3f); },
         0.1f,
         {-1550, 10, 0},
         {2, 2, 3},
         {5, 10, 0},
         {2, 2, 3}},
        {"jump",
         [](Node& node) { return DoJumpingSequence(node); },
         0.5f,
         {5, 40, 0},
         {1.9f, 2.1f, 1},
         {5, 10, 0},
         {2, 2, 3}},
    };
    for (const auto& preset : cases) {
        SCOPED_TRACE(preset.Name);
        // Presets may leave the node elsewhere, as the slide down does at y -1200, so both values
        // are set again before the next one starts.
        Object.SetLocalPosition({5, 10, 0});
        Object.SetLocalScale({2, 2, 3});
        const Sequence sequence = preset.Make(Object);
        Run(preset.KeyTime);
        EXPECT_LT(glm::distance(Object.LocalPosition(), preset.KeyPosition), 0.1f);
        EXPECT_LT(glm::distance(Object.LocalScale(), preset.KeyScale), 0.01f);
        Run(1);
        EXPECT_FALSE(sequence.IsActive());
        EXPECT_LT(glm::distance(Object.LocalPosition(), preset.EndPosition), 0.01f);
        EXPECT_LT(glm::distance(Object.LocalScale(), preset.EndScale), 0.01f);
    }
}

TEST_F(PresetTest, ValuesEndExactlyOnTheirTarget) {
    std::vector<float> values;
    // 2.5 steps for a change of 10 make 4 per step: 0, 4, 8, and then 10 where an unclamped third
    // step would give 12.
    const Task<> change =
        CoroutineChange(Clocks, 0, 10, 2.5f * StepSeconds, [&](float value) { values.push_back(value); });
    auto& label = Object.Add<TextLabel>();
    // A float cannot hold 100,000,001, as its neighbours there are 8 apart, so the exact last
    // digit shows that the target does not pass through one.
    AnimateTextValueChange(label, 0, 100'000'001);
    Run(1.1f);
    EXPECT_THAT(values, testing::Pointwise(testing::FloatNear(0.001f), {0.0f, 4.0f, 8.0f, 10.0f}));
    EXPECT_EQ(label.GetText(), "100,000,001");
}

TEST_F(PresetTest, AddedCallbacksRunFirstAndOnlyAnEarlyKillIsReported) {
    const LogCapture log;
    std::string calls;
    const Tween finished = TweenScale(Object, 2, 0.1f).OnComplete([&] { calls += "a"; });
    TweenExtensions::OnCompleteAdd(finished, [&] { calls += "b"; });
    TweenExtensions::DebugKilling(finished, true);
    // At 5 seconds long, this tween is still running after the 0.2 seconds below, while the first
    // has completed.
    const Tween killed = TweenLocalMoveX(Object, 2, 5);
    TweenExtensions::DebugKilling(killed, true);
    Run(0.2f);
    EXPECT_EQ(calls, "ba");
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
    killed.Kill();
    // Matching the prefix leaves the reason after it free.
    EXPECT_THAT(log.Errors(), ElementsAre(testing::StartsWith("Tween был убит преждевременно! Причина: ")));
}

using ScenePlacerTest = PresetTest;

TEST_F(ScenePlacerTest, RowsAreCentredAndFollowersKeepUp) {
    // Three children with a spacing of 2 stand at -2, 0 and 2. One step has to cover both the
    // layout and the follower, which must already be at the new place of the last child.
    Object.Add<SceneLayoutGroup3D>().Spacing = 2;
    Node& first = Object.AddChild("a");
    Object.AddChild("b");
    Node& last = Object.AddChild("c");
    Node& follower = Stage.Root().AddChild("follower");
    follower.Add<TransformFollower>().Init(last);
    Stage.Step();
    EXPECT_EQ(first.LocalPosition(), Vec3(-2, 0, 0));
    EXPECT_EQ(follower.Position(), Vec3(2, 0, 0));

    Vec2 bone{1, 1};
    // The node takes over the bone's movement, not its position: the bone goes from y 1 to 4, so
    // the node rises by 3 from 0. The lambda reads the local by reference and therefore sees the
    // later assignment.
    BoneFollower onBone(first, [&bone] { return bone; }, last);
    bone = {1, 4};
    onBone.UpdatePosition();
    EXPECT_EQ(first.Position(), Vec3(-2, 3, 0));
}

TEST_F(ScenePlacerTest, AScalerFollowsTheScreensShape) {
    Object.SetLocalScale(2);
    Object.Add<TransformScaler>(TransformScaler::Options{.ScaleFactorThreshold = 1.5f, .ScaleMult = 2});
    const std::pair<float, float> scaleByWidth[] = {{1080, 2}, {540, 1}, {1296, 1}, {1890, 1.5f}};
    for (const auto& [width, scale] : scaleByWidth) {
        Stage.System<Screen>().Size = {width, 2400};
        Stage.Step();
        EXPECT_NEAR(Object.LocalScale().y, scale, 0.001f) << width;
        // Height and scale add up to 2 at each width, so a node that shrinks from 2 to 1 moves up
        // by 1.
        EXPECT_NEAR(Object.Position().y, 2 - scale, 0.001f) << width;
    }
    // This size lies right on the tablet limit, which one test includes and the other excludes.
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_TRUE((ScreenSize{.Size = {1600, 1200}}.TabletOrLess()));
    EXPECT_FALSE((ScreenSize{.Size = {1600, 1200}}.SmallerThanTablet()));
}

} // namespace
} // namespace Ember

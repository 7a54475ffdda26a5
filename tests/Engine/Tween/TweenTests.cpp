/*
 * Runs tweens against a stepped world and checks values, callbacks and lifetimes. Callbacks append
 * single letters to a shared string, which shows both their order and how often they ran. Run
 * turns seconds into whole steps, rounding so that an inexact product does not lose one.
 */
#include "Engine/Base/Names.h"
#include "Engine/Tween/Tweens.h"

#include <gtest/gtest.h>

namespace Ember {
namespace {

struct Tweening : testing::Test {
    void Run(float seconds) {
        for (long step = std::lround(seconds * StepsPerSecond); step > 0; --step)
            world.Step();
    }
    // Linear easing keeps the expected positions simple fractions of the distance.
    Tween MoveX(float x, float duration) { return TweenLocalMoveX(node, x, duration).SetEase(Ease::Linear); }
    std::function<void()> Note(char note) {
        return [this, note] { notes += note; };
    }
    float X() const { return node.LocalPosition().x; }

    std::string notes;
    Scheduler scheduler;
    World world{scheduler};
    Tweens& tweens = world.System<Tweens>();
    Node& node = world.Root().AddChild("Node");
};

TEST_F(Tweening, EasesOutByDefaultAndEndsExactlyOnTime) {
    const Tween tween = TweenLocalMoveX(node, 8, 0.5f).From(4.0f).SetDelay(0.25f).OnComplete(Note('c'));
    EXPECT_EQ(X(), 4);
    Run(0.5f);
    // The delay takes 0.25 s, so the tween is half way through. Easing out gives 1 - 0.5 * 0.5 =
    // 0.75 there: 4 + 0.75 * 4 = 7.
    EXPECT_NEAR(X(), 7, 1e-3);
    Run(0.25f);
    EXPECT_EQ(X(), 8);
    EXPECT_EQ(notes, "c");
    EXPECT_FALSE(tween.IsActive());
    for (const Ease ease : EnumValues<Ease>()) {
        EXPECT_NEAR(Evaluate(ease, 0.0001f), 0, 0.02) << EnumName(ease);
        EXPECT_NEAR(Evaluate(ease, 0.9999f), 1, 0.02) << EnumName(ease);
    }
}

TEST_F(Tweening, ASequenceLoopsSeeksAndRestarts) {
    // One pass lasts 2 s: a move to 10 with the scale beside it, a pause from 1 to 1.5, then a
    // move to 20. At 1.75 s x is 15; at 2.5 s the second pass is 0.5 s in, so x is 5.
    const Tween sequence = tweens.NewSequence(node)
                               .AppendCallback(Note('a'))
                               .Append(MoveX(10, 1))
                               .Join(TweenScale(node, 2.0f, 0.5f))
                               .AppendInterval(0.5f)
                               .Append(MoveX(20, 0.5f))
                               .InsertCallback(1.25f, Note('b'))
                               .SetLoops(2)
                               .SetAutoKill(false)
                               .OnComplete(Note('c'));
    Run(1.75f);
    EXPECT_NEAR(X(), 15, 1e-2);
    EXPECT_EQ(node.LocalScale().x, 2);
    Run(0.75f);
    EXPECT_NEAR(X(), 5, 1e-2);
    Run(2);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(notes, "ababc");

    // Goto leaves the finished sequence standing at 0.25 s, so the second that follows moves
    // nothing, and jumping back calls no callback.
    sequence.Goto(0.25f);
    Run(1);
    EXPECT_NEAR(X(), 2.5, 1e-2);
    sequence.Restart();
    EXPECT_EQ(X(), 0);
    // Completing on kill plays through what is left, so both passes add their letters and the
    // completion its own.
    sequence.Kill(true);
    EXPECT_EQ(X(), 20);
    EXPECT_EQ(notes, "ababcababc");
}

TEST_F(Tweening, ShapesAndYoyosComeBackToRest) {
    // Double speed makes each pass 0.25 s: out to 4 at the first check and back to 0 at the
    // second.
    MoveX(4, 0.5f).SetLoops(2, LoopType::Yoyo).SetTimeScale(2);
    TweenPunchScale(node, Vec3(1), 0.5f);
    Node& jumper = world.Root().AddChild("Jumper");
    TweenJump(jumper, {2, 0, 0}, 3, 1, 0.5f);
    TweenShakeRotation(jumper, Vec3(20), 0.5f);
    Run(0.25f);
    EXPECT_NEAR(X(), 4, 1e-2);
    EXPECT_NE(node.LocalScale().x, 1);
    EXPECT_NEAR(jumper.Position().y, 3, 1e-2);
    Run(0.25f);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
    EXPECT_EQ(jumper.Position(), Vec3(2, 0, 0));
    EXPECT_EQ(jumper.Forward(), WorldForward);
}

TEST_F(Tweening, ATweenDiesWithItsTargetAndItsHandleIsHarmless) {
    Node& doomed = world.Root().AddChild("Doomed");
    const Tween tween = TweenScale(doomed, 2.0f, 1).OnComplete(Note('x')).OnKill(Note('x'));
    const Task<> wait = tween.WaitForCompletion();
    // The sequence belongs to a living node, so it outlasts the tween whose target dies and still
    // reaches its callback after 1 s. The dead tween reports neither completion nor kill, yet its
    // waiter is released.
    tweens.NewSequence(node).Append(TweenMove(doomed, Vec3(1), 1)).AppendCallback(Note('s'));
    doomed.Destroy();
    Run(1);
    tween.SetLoops(2).Restart();
    tween.Kill(true);
    EXPECT_EQ(notes, "s");
    EXPECT_TRUE(wait.IsDone());
}

TEST_F(Tweening, KillsByIdTargetAndAllAlsoFromACallback) {
    MoveX(1, 1).SetId("named").OnKill(Note('i'));
    MoveX(1, 1).OnKill(Note('t'));
    tweens.DelayedCall(world.Root(), 1, Note('p')).SetPersistent();
    // KillAll runs inside a callback of a sequence that it kills as well, so the next callback
    // never comes. The persistent call survives it and adds "p".
    tweens.NewSequence(world.Root()).AppendCallback([this] { tweens.KillAll(); }).AppendCallback(Note('x'));
    tweens.Kill("named");
    EXPECT_EQ(notes, "i");
    tweens.Kill(node);
    Run(1);
    EXPECT_EQ(notes, "itp");
}

} // namespace
} // namespace Ember

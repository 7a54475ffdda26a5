/*
 * Builds tweens for windows, characters and labels and lays them on a sequence, either a new one
 * bound to the target or one that the caller passes in. Start and end values are read from the
 * object when a function is called, not when the sequence plays, so the object must already stand
 * in its resting pose. The slides and captions that come into view also move or hide their object
 * at once, even if a delay follows. Two coroutine helpers do without tweens and run on a
 * scheduler.
 */
#include "Core/Extensions/ReadyToUseAnimations.h"

#include "Core/Extensions/DigitExtensions.h"
#include "Core/Utils/CoroutineHelper.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"

namespace Ember::ReadyToUseAnimations {
namespace {

// Added to the resting height both as the lift before a drop and as the overshoot of a rise.
constexpr float WindowOvershoot = 50.0f;
// Local x where the character starts its slide in, and where it goes on the way back unless the
// caller gives another place.
constexpr float CharacterOutX = -1550.0f;

Sequence NewSequence(Node& target) {
    return Tweens::Of(target).NewSequence(target);
}

// Runs from 0 to 1 and passes 1 shortly before the end. With an overshoot of 0.8 the peak is about
// 1.023, at a progress of about 0.7.
std::function<float(float)> OutBack(float overshoot) {
    return [overshoot](float progress) {
        const float rest = progress - 1.0f;
        return 1.0f + rest * rest * ((overshoot + 1.0f) * rest + overshoot);
    };
}

// The callback is taken by value so that it lives in the coroutine's frame across the waits. The
// scheduler is only pointed to and must outlive the task.
Task<> Change(Scheduler* scheduler, float start, float target, float duration, std::function<void(float)> onUpdate) {
    float progress = 0.0f;
    do {
        onUpdate(Lerp(start, target, progress));
        co_await scheduler->NextFrame();
        // A duration of 0 would divide by zero; a full step instead reports the start, waits one
        // frame and reports the target.
        progress += duration > 0.0f ? scheduler->DeltaTime() / duration : 1.0f;
    } while (progress < 1.0f);
    // The loop ends before a progress of 1 or more is reported, so the last value is the exact
    // target and never past it.
    onUpdate(target);
}

} // namespace

Sequence DoWindowVerticalSlideDown(Node& window, const WindowSlide& slide) {
    const float lift = slide.Duration / 3.0f;
    const Tween up = TweenLocalMoveY(window, window.LocalPosition().y + WindowOvershoot, lift);
    const Tween down = TweenLocalMoveY(window, slide.OutCanvasY.value_or(-1200.0f), slide.Duration - lift);
    return (slide.Into ? *slide.Into : NewSequence(window))
        .Insert(slide.Delay, up.SetEase(Ease::Linear))
        .Insert(slide.Delay + lift, down.SetEase(Ease::OutCubic));
}

Sequence DoWindowVerticalSlideUp(Node& window, const WindowSlide& slide) {
    // The resting place is read before the window is moved out, as both tweens aim at it. Of 0.3
    // s, the rise past the place takes 0.2 s and the return 0.1 s.
    const Vec3 place = window.LocalPosition();
    window.SetLocalPosition({place.x, slide.OutCanvasY.value_or(-1300.0f), 0.0f});
    const float rise = 2.0f * slide.Duration / 3.0f;
    return (slide.Into ? *slide.Into : NewSequence(window))
        .Insert(slide.Delay, TweenLocalMoveY(window, place.y + WindowOvershoot, rise).SetEase(Ease::OutCubic))
        .Insert(slide.Delay + rise, TweenLocalMoveY(window, place.y, slide.Duration - rise).SetEase(Ease::Linear));
}

Sequence DoCharacterHorizontalSlide(Node& character, float delay, float duration) {
    const Vec3 place = character.LocalPosition();
    character.SetLocalPosition({CharacterOutX, place.y, 0.0f});
    return NewSequence(character).Insert(delay, TweenLocalMoveX(character, place.x, duration).SetEase(Ease::OutBack));
}

Sequence DoCharacterHorizontalSlideBack(Node& character, float delay, float duration,
                                        std::optional<float> customOutOfCanvas) {
    const Tween out = TweenLocalMoveX(character, customOutOfCanvas.value_or(CharacterOutX), duration);
    return NewSequence(character).Insert(delay, out.SetEase(Ease::InQuart));
}

Sequence DoCharacterHorizontalSlideUpdated(RectTransform& character, float delay) {
    // Takes the resting x and puts the character out to the left in one step: a pivot of 0.5 and a
    // width of 400 give -200.
    const float placeX = std::exchange(character.AnchoredPosition.x, -character.Pivot.x * character.Size().x);
    return NewSequence(character.GetNode())
        .Insert(delay, TweenAnchoredX(character, placeX, 0.3f).SetEase(OutBack(0.8f)));
}

// Inserted at time 0, so it plays along with whatever the caller's sequence already starts with.
Sequence DoCharacterHorizontalSlideBackUpdated(RectTransform& character, Sequence sequence) {
    return sequence.Insert(0.0f, TweenAnchoredX(character, -2000.0f, 0.2f).SetEase(Ease::InQuart));
}

// Without an ending scale the node ends at 1 in x and y, whatever its scale was before; z keeps
// its value throughout.
Sequence DoBounceInSequence(Node& node, Vec2 peakScale, std::optional<Vec2> endingScale, float toPeakDuration,
                            float toEndingDuration) {
    const float depth = node.LocalScale().z;
    return NewSequence(node)
        .Append(TweenScale(node, Vec3(peakScale, depth), toPeakDuration))
        .Insert(toPeakDuration, TweenScale(node, Vec3(endingScale.value_or(Vec2(1.0f)), depth), toEndingDuration));
}

Sequence DoHideSequence(Node& node, float toEndingDuration) {
    return NewSequence(node).Append(TweenScale(node, 0.0f, toEndingDuration));
}

Sequence DoHideWithFadeSequence(Node& node, CanvasGroup& group, float toEndingDuration) {
    return DoHideSequence(node, toEndingDuration).Join(TweenFade(group, 0.0f, toEndingDuration));
}

// Counted from the end of the delay, the crouch takes 0.2 s, the rise lasts to 0.5 s and the fall
// to 0.8 s. The landing squash is inserted at 0.65 s, before the fall ends, and lasts to 0.85 s,
// after which the scale returns to its first value.
Sequence DoJumpingSequence(Node& node, const JumpPoses& poses, float delay) {
    const Vec3 scale = node.LocalScale();
    // A scale of 1 is squashed to 1.15 by 0.9 and stretched to 0.9 by 1.1; z is set to 1 in both.
    const Vec3 squashed = poses.BeforeJumpScale.value_or(Vec3(scale.x + 0.15f, scale.y - 0.1f, 1.0f));
    const Vec3 stretched = poses.OnJumpScale.value_or(Vec3(scale.x - 0.1f, scale.y + 0.1f, 1.0f));
    const float groundY = poses.DefaultPosY.value_or(node.LocalPosition().y);
    return NewSequence(node)
        .AppendInterval(delay)
        .Append(TweenLocalMoveY(node, poses.BottomPosY.value_or(groundY - 7.5f), 0.2f))
        .Join(TweenScale(node, squashed, 0.2f))
        .Append(TweenLocalMoveY(node, poses.TopPosY.value_or(groundY + 30.0f), 0.3f))
        .Join(TweenScale(node, stretched, 0.1f))
        .Append(TweenLocalMoveY(node, groundY, 0.3f))
        .Join(TweenScale(node, scale, 0.2f))
        .Insert(delay + 0.65f, TweenScale(node, squashed, 0.2f))
        .Append(TweenScale(node, scale, 0.2f));
}

Sequence MakeBottomTextAppearAnimation(TextLabel& text, float moveDuration, float fadeDuration, float moveYDelta,
                                       float delay) {
    Node& node = text.GetNode();
    const Vec3 place = node.LocalPosition();
    text.Tint.A = 0.0f;
    // A positive delta starts the text below its place, from where it rises while it fades in.
    node.SetLocalPosition(place - WorldUp * moveYDelta);
    return NewSequence(node)
        .Insert(delay, TweenFade(text, 1.0f, fadeDuration))
        .Insert(delay, TweenLocalMove(node, place, moveDuration));
}

void DoPunchTextChange(const Sequence& sequence, TextLabel& text, Vec3 punchForce, std::optional<std::string> newText,
                       float delay, float duration) {
    sequence.Insert(delay, TweenPunchScale(text.GetNode(), punchForce, duration, 1, 1.0f));
    if (!newText)
        return;
    // The label may be gone by the time the delay has passed, so the callback holds a handle and
    // checks it.
    sequence.InsertCallback(delay, [label = Handle(text), newText] {
        if (label)
            label->SetText(*newText);
    });
}

// Both times count from the start of the sequence. The first fade starts from the text's present
// alpha, so a caption that should flash in must be transparent beforehand.
void AnimateIconMTText(const Sequence& sequence, TextLabel& text, bool right, float hideStartTime,
                       float appearStartTime, float margin) {
    text.GetNode().SetLocalScale(2.0f);
    text.GetRect().Place(Placement::Fill(right ? Insets{.Right = margin} : Insets{.Left = margin}));
    sequence.Insert(appearStartTime, TweenFade(text, 1.0f, 0.1f)).Insert(hideStartTime, TweenFade(text, 0.0f, 0.1f));
}

void AnimateFadeOutHide(const Sequence& sequence, CanvasGroup& group) {
    sequence.Insert(0.0f, TweenFade(group, 0.0f, 0.05f));
}

Tween AnimateTextValueChange(TextLabel& text, int currentValue, int targetValue) {
    // The progress is tweened, since a float cannot hold every large count.
    return Tweens::Of(text).Between(text, 0.0f, 1.0f, 1.0f, [&text, currentValue, targetValue](float progress) {
        // Rounded to the nearest whole number: from 10 to 20, a progress of 0.25 gives 12.5 and
        // shows 13.
        text.SetText(DigitExtensions::WholeNumber(std::llround(Lerp<double>(currentValue, targetValue, progress))));
    });
}

Task<> CoroutineChange(Scheduler& scheduler, float start, float target, float duration,
                       std::function<void(float)> onUpdate) {
    return Change(&scheduler, start, target, duration, std::move(onUpdate));
}

Task<> CoroutineDelay(Scheduler& scheduler, float delay, std::function<void()> onComplete) {
    return CoroutineHelper::Delay(scheduler, delay, std::move(onComplete));
}

} // namespace Ember::ReadyToUseAnimations

#pragma once

#include "Engine/Tween/Tween.h"

#include <optional>

namespace Ember {
class CanvasGroup;
class Node;
class RectTransform;
class TextLabel;
} // namespace Ember

// Animation presets for any window or scene object. Times are in seconds, positions local unless a name says otherwise.
namespace Ember::ReadyToUseAnimations {

struct WindowSlide {
    float Delay = 0.0f;
    float Duration = 0.0f;
    /// The sequence to fill; by default a new one.
    std::optional<Sequence> Into;
    /// Where the window is out of sight; by default well below the screen.
    std::optional<float> OutCanvasY;
};

/// Whatever is left out follows from the object's present scale and height.
struct JumpPoses {
    std::optional<Vec3> BeforeJumpScale;
    std::optional<Vec3> OnJumpScale;
    std::optional<float> DefaultPosY;
    std::optional<float> BottomPosY;
    std::optional<float> TopPosY;
};

/// Lifts the window a little and drops it off the screen.
Sequence DoWindowVerticalSlideDown(Node& window, const WindowSlide& slide);
/// Brings the window up from below, a little past its place and back.
Sequence DoWindowVerticalSlideUp(Node& window, const WindowSlide& slide);

Sequence DoCharacterHorizontalSlide(Node& character, float delay, float duration);
Sequence DoCharacterHorizontalSlideBack(Node& character, float delay, float duration,
                                        std::optional<float> customOutOfCanvas = {});
/// The same two by anchored position, at a fixed pace.
Sequence DoCharacterHorizontalSlideUpdated(RectTransform& character, float delay);
Sequence DoCharacterHorizontalSlideBackUpdated(RectTransform& character, Sequence sequence);

Sequence DoBounceInSequence(Node& node, Vec2 peakScale, std::optional<Vec2> endingScale, float toPeakDuration,
                            float toEndingDuration);
Sequence DoHideSequence(Node& node, float toEndingDuration);
Sequence DoHideWithFadeSequence(Node& node, CanvasGroup& group, float toEndingDuration);
/// Crouches, jumps and lands with a squash.
Sequence DoJumpingSequence(Node& node, const JumpPoses& poses = {}, float delay = 0.0f);

Sequence MakeBottomTextAppearAnimation(TextLabel& text, float moveDuration, float fadeDuration, float moveYDelta,
                                       float delay);
void DoPunchTextChange(const Sequence& sequence, TextLabel& text, Vec3 punchForce, std::optional<std::string> newText,
                       float delay, float duration);
/// Flashes a large caption beside an icon. The text fills its parent but for the margin on the icon's side.
void AnimateIconMTText(const Sequence& sequence, TextLabel& text, bool right, float hideStartTime,
                       float appearStartTime, float margin);
void AnimateFadeOutHide(const Sequence& sequence, CanvasGroup& group);
/// Counts from one number to the other in a second.
Tween AnimateTextValueChange(TextLabel& text, int currentValue, int targetValue);

/// Reports `start` at once, then a value on the straight line every step, and `target` last.
Task<> CoroutineChange(Scheduler& scheduler, float start, float target, float duration,
                       std::function<void(float)> onUpdate);
Task<> CoroutineDelay(Scheduler& scheduler, float delay, std::function<void()> onComplete);

} // namespace Ember::ReadyToUseAnimations

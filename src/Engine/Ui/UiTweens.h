#pragma once

#include "Engine/Tween/Tweens.h"

namespace Ember {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class ScrollView;
class Slider;

// Tweens of the UI, each with its first argument as the target. Scale and rotation are the node's: see `TweenScale`.
Tween TweenFade(CanvasGroup& group, float alpha, float duration);
Tween TweenFade(Graphic& graphic, float alpha, float duration);
Tween TweenColor(Graphic& graphic, Color tint, float duration);
Tween TweenFill(Image& image, float amount, float duration);
Tween TweenAnchoredPosition(RectTransform& rect, Vec2 position, float duration);
Tween TweenAnchoredX(RectTransform& rect, float x, float duration);
Tween TweenAnchoredY(RectTransform& rect, float y, float duration);
Tween TweenSizeDelta(RectTransform& rect, Vec2 size, float duration);
Tween TweenSlider(Slider& slider, float value, float duration);
Tween TweenScroll(ScrollView& view, Vec2 normalizedPosition, float duration);

} // namespace Ember

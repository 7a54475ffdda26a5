/*
 * Builds tweens that read a value of a component, move it to an end value over a duration and
 * write it back. Plain fields share one helper, while the slider and the scroll view go through
 * their own getters and setters.
 */
#include "Engine/Ui/UiTweens.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Slider.h"

namespace Ember {
namespace {

// The lambdas refer to the field itself, not to the parameter, so they outlast this call but not
// the owner. T is deduced from both `field` and `end`, so the two must have the very same type.
template <class T>
Tween TweenField(const Component& owner, T& field, T end, float duration) {
    return Tweens::Of(owner).To(owner, [&field] { return field; }, [&field](T value) { field = value; }, end, duration);
}

} // namespace

Tween TweenFade(CanvasGroup& group, float alpha, float duration) {
    return TweenField(group, group.Alpha, alpha, duration);
}

Tween TweenFade(Graphic& graphic, float alpha, float duration) {
    return TweenField(graphic, graphic.Tint.A, alpha, duration);
}

// Writes the whole tint, alpha included, so it touches the same value as a TweenFade of this
// graphic.
Tween TweenColor(Graphic& graphic, Color tint, float duration) {
    return TweenField(graphic, graphic.Tint, tint, duration);
}

Tween TweenFill(Image& image, float amount, float duration) {
    return TweenField(image, image.FillAmount, amount, duration);
}

Tween TweenAnchoredPosition(RectTransform& rect, Vec2 position, float duration) {
    return TweenField(rect, rect.AnchoredPosition, position, duration);
}

// Writes x alone and leaves y to another tween, where TweenAnchoredPosition writes both.
Tween TweenAnchoredX(RectTransform& rect, float x, float duration) {
    return TweenField(rect, rect.AnchoredPosition.x, x, duration);
}

Tween TweenAnchoredY(RectTransform& rect, float y, float duration) {
    return TweenField(rect, rect.AnchoredPosition.y, y, duration);
}

Tween TweenSizeDelta(RectTransform& rect, Vec2 size, float duration) {
    return TweenField(rect, rect.SizeDelta, size, duration);
}

// Each change goes through SetValue, so the slider takes part in it.
Tween TweenSlider(Slider& slider, float value, float duration) {
    return Tweens::Of(slider).To(
        slider, [&slider] { return slider.Value(); }, [&slider](float now) { slider.SetValue(now); }, value, duration);
}

Tween TweenScroll(ScrollView& view, Vec2 normalizedPosition, float duration) {
    return Tweens::Of(view).To(
        view, [&view] { return view.NormalizedPosition(); }, [&view](Vec2 now) { view.SetNormalizedPosition(now); },
        normalizedPosition, duration);
}

} // namespace Ember

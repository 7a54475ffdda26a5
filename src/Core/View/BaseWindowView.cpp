/*
 * Builds the tween sequences that BaseUIController appends to its own when a window shows or
 * hides. Both drive the node's scale and its canvas group.
 */
#include "Core/View/BaseWindowView.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiTweens.h"

namespace Ember {
namespace {

constexpr float ScaleBeforeShow = 0.95f;
constexpr float ScaleAfterHide = 0.89f;

} // namespace

// Starts slightly small, so the first scale tween has something to grow from.
BaseWindowView::BaseWindowView(Node& node)
    : Component(node), _canvasGroup(node.Find<CanvasGroup>() ? node.Get<CanvasGroup>() : node.Add<CanvasGroup>(0.0f)) {
    node.SetLocalScale(ScaleBeforeShow);
}

// Scale goes from 0.95 to 1.02 at 0.2 s, 0.995 at 0.35 s and 1 at 0.45 s, which is the whole
// length.
Sequence BaseWindowView::GetShowSequence() {
    Node& node = GetNode();
    return Tweens::Of(node)
        .NewSequence(*this)
        .Insert(0.0f, TweenFade(_canvasGroup, 1.0f, 0.1f).SetEase(Ease::Linear))
        .Insert(0.0f, TweenScale(node, 1.02f, 0.2f).SetEase(Ease::OutBack))
        .Insert(0.2f, TweenScale(node, 0.995f, 0.15f))
        .Insert(0.35f, TweenScale(node, 1.0f, 0.1f));
}

Sequence BaseWindowView::GetHideSequence() {
    Node& node = GetNode();
    return Tweens::Of(node)
        .NewSequence(*this)
        .Insert(0.0f, TweenFade(_canvasGroup, 0.0f, 0.025f).SetEase(Ease::InCirc))
        .Insert(0.0f, TweenScale(node, ScaleAfterHide, 0.066f).SetEase(Ease::Linear));
}

} // namespace Ember

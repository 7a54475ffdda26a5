/*
 * Places a node next to the target it follows, measuring both in screen coordinates. Follow places
 * it at once, and OnLateUpdate does so again on every late update, so that a moving target keeps
 * its companion.
 */
#include "Core/View/StaysUnder.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"

#include <algorithm>

namespace Ember {
namespace {

// Of the node's own height, between the two rectangles.
constexpr float GapShare = 0.2f;

} // namespace

StaysUnder::StaysUnder(Node& node) : Component(node), _ownPlace(RectOf(node).AnchoredPosition) {}

void StaysUnder::Follow(Node* target, Node* tail) {
    _target = target;
    _tail = tail;
    if (!_target)
        RectOf(GetNode()).AnchoredPosition = _ownPlace;
    Place();
}

void StaysUnder::OnLateUpdate(float) {
    Place();
}

void StaysUnder::Place() {
    const Canvas* canvas = GetNode().FindInParents<Canvas>();
    if (!_target || !canvas)
        return;
    RectTransform& own = RectOf(GetNode());
    const Rect self = own.ScreenRect();
    const Rect target = RectOf(*_target).ScreenRect();
    const Rect screen = RectOf(canvas->GetNode()).ScreenRect();
    // Screen y grows upwards.
    const Vec2 half = self.Size() / 2.0f;
    // A node 50 high gets a gap of 10: under a target whose bottom is at 100, its centre goes to
    // 100 - 10 - 25 = 65.
    const float gap = self.Size().y * GapShare;
    const bool tailDown = _tail && _tail->IsActive() && RectOf(*_tail).ScreenRect().Center().y < target.Center().y;
    float y = target.Min.y - gap - half.y;
    if (tailDown || y - half.y < screen.Min.y)
        y = target.Max.y + gap + half.y;
    // std::clamp needs a low bound no greater than the high one, which std::max ensures when the
    // node is wider than the screen.
    const float x =
        std::clamp(target.Center().x, screen.Min.x + half.x, std::max(screen.Max.x - half.x, screen.Min.x + half.x));
    own.SetScreenPosition(own.ScreenPosition() + Vec2(x, y) - self.Center());
}

} // namespace Ember

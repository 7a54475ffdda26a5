/*
 * Scrolls by writing one axis of the content's anchored position. Drags, the wheel and
 * SetNormalizedPosition write it at once; OnUpdate then either measures the finger's speed or lets
 * the content coast, and raises ValueChanged if the position differs from that of the last step.
 * GetRange supplies the limits to all of them and is worked out afresh each time, so a resized
 * view or content needs no notice.
 */
#include "Engine/Ui/ScrollView.h"

#include "Engine/Base/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace Ember {
namespace {

// Per step.
constexpr float Friction = 0.955f, SpringBack = 0.2f, BrakingBeyondEnd = 0.6f, RestingSpeed = 0.1f;
constexpr float WheelNotch = 160.0f; // reference pixels
constexpr float LongestOverdrag = 260.0f;

} // namespace

float ScrollView::Range::Clamp(float position) const {
    // AtHighEnd is the smaller number, as the content moves down or left to show its high end.
    // GetRange keeps this order, which std::clamp requires.
    return std::clamp(position, AtHighEnd, AtLowEnd);
}

// Position() reads `_content` and `_axis`, so both must stay declared before `_lastPosition`.
ScrollView::ScrollView(Node& node, RectTransform& content, Direction direction)
    : PointerHandler(node), _content(&content), _axis(static_cast<int>(direction)), _lastPosition(Position()) {}

Vec2 ScrollView::NormalizedPosition() const {
    const Range range = GetRange();
    // Content that cannot scroll reports its start: 0 for x, 1 for y.
    Vec2 position = Anchor::TopLeft;
    if (range.AtLowEnd > range.AtHighEnd)
        position[_axis] = (range.AtLowEnd - Position()) / (range.AtLowEnd - range.AtHighEnd);
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Range range = GetRange();
    Position() = std::lerp(range.AtLowEnd, range.AtHighEnd, position[_axis]);
    StopMovement();
}

ScrollView::Overhang ScrollView::ContentBeyond() const {
    if (!_content)
        return {};
    const Rect view{{}, GetRect().Size()};
    const float length = _content->SizeIn(view.Max)[_axis];
    // The content's low edge, from the view's.
    const float low = _content->OriginIn(view)[_axis] + Position() - _content->Pivot[_axis] * length;
    return {std::max(0.0f, -low), std::max(0.0f, low + length - view.Max[_axis])};
}

bool ScrollView::Overflows() const {
    // Half a pixel of rounding is no reason to scroll.
    constexpr float Slack = 0.5f;
    const Vec2 room = GetRect().Size();
    return _content && _content->SizeIn(room)[_axis] > room[_axis] + Slack;
}

bool ScrollView::TakesDrags(Vec2 direction) const {
    return direction == Vec2(0.0f) || std::abs(direction[_axis]) >= std::abs(direction[1 - _axis]);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    // Keeping the distance to the finger stops the content from jumping to it when the drag
    // begins.
    _grip = Position() - FingerPosition(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_dragging)
        return;
    const float wanted = FingerPosition(event) + _grip;
    const float allowed = GetRange().Clamp(wanted);
    const float beyond = wanted - allowed;
    // Past an end the content lags more and more and never gets `LongestOverdrag` away: 260 beyond
    // shows as 260 * 260 / 780, about 87, and 520 as 130.
    Position() = allowed + beyond * LongestOverdrag / (std::abs(beyond) + 2.0f * LongestOverdrag);
}

void ScrollView::OnScroll(float notches) {
    // A positive notch goes towards the start, which is a larger position for a horizontal view
    // and a smaller one for a vertical view.
    Position() = GetRange().Clamp(Position() + notches * (_axis == 0 ? WheelNotch : -WheelNotch));
    StopMovement();
}

void ScrollView::OnUpdate(float) {
    if (!_content)
        return;
    // Blending in 40% of each step's movement evens out jerks, and leaves a speed to coast with
    // after the release.
    if (_dragging)
        _velocity = std::lerp(_velocity, Position() - _lastPosition, 0.4f);
    else
        Coast();
    if (Position() == _lastPosition)
        return;
    _lastPosition = Position();
    ValueChanged.Raise(NormalizedPosition());
}

void ScrollView::OnDisable() {
    _dragging = false;
    StopMovement();
}

ScrollView::Range ScrollView::GetRange() const {
    const Rect view{{}, GetRect().Size()};
    const float room = view.Max[_axis], length = _content->SizeIn(view.Max)[_axis];
    // Content of 300 hung from the top of a view of 100 (pivot and anchors 1) gives 300 - 100 =
    // 200 here, and 200 + 100 - 300 = 0 at the high end.
    const float atLowEnd = _content->Pivot[_axis] * length - _content->OriginIn(view)[_axis];
    if (length > room)
        return {atLowEnd, atLowEnd + room - length};
    // Content that fits rests where its pivot says.
    const float resting = atLowEnd + (room - length) * _content->Pivot[_axis];
    return {resting, resting};
}

void ScrollView::Coast() {
    Position() += _velocity;
    const float allowed = GetRange().Clamp(Position());
    const float beyond = Position() - allowed;
    _velocity *= beyond == 0.0f ? Friction : BrakingBeyondEnd;
    if (std::abs(_velocity) < RestingSpeed)
        StopMovement();
    // Each step takes back a fifth of the overshoot, so 50 becomes 40; below `RestingSpeed` it
    // snaps to the end, or the approach would drag on.
    Position() = std::abs(beyond) < RestingSpeed ? allowed : Position() - beyond * SpringBack;
}

Vec2 ScrollView::Velocity() const {
    Vec2 velocity{0.0f};
    velocity[_axis] = _velocity * static_cast<float>(StepsPerSecond); // a step's movement, as a speed
    return velocity;
}

} // namespace Ember

#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/Handle.h"
#include "Engine/Ui/PointerHandler.h"

namespace Ember {

/// Moves a child rectangle behind its own by finger and wheel, with inertia and elastic ends. Add a `RectMask` to
/// hide what sticks out. A disabled view stands still.
class ScrollView : public PointerHandler {
public:
    enum class Direction { Horizontal, Vertical };

    ScrollView(Node& node, RectTransform& content, Direction direction);

    /// Raised with the normalised position in every step that the content has moved.
    Event<Vec2> ValueChanged;

    RectTransform& Content() const { return *_content; }
    /// 0 for a horizontal view, 1 for a vertical one.
    int Axis() const { return _axis; }

    /// How far the content reaches past the view's low edge (bottom or left) and past its high edge, in reference
    /// pixels; 0 at an edge that it does not pass.
    struct Overhang {
        float Low = 0.0f, High = 0.0f;
    };
    Overhang ContentBeyond() const;
    /// Whether the content is longer than the view, and so can be scrolled.
    bool Overflows() const;

    /// x runs from 0 at the left end to 1 at the right end, y from 0 at the bottom to 1 at the top.
    Vec2 NormalizedPosition() const;
    /// Stops the motion. Only the view's own axis counts.
    void SetNormalizedPosition(Vec2 position);
    void StopMovement() { _velocity = 0.0f; }
    /// Of the content, in reference pixels a second; only the view's own axis moves.
    Vec2 Velocity() const;

    void OnPointerDown(const PointerEvent&) override { StopMovement(); }
    bool TakesDrags(Vec2 direction) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _dragging = false; }
    void OnScroll(float notches) override;

protected:
    void OnUpdate(float) override;
    void OnDisable() override;

private:
    /// The anchored positions of the content at which its low and its high edge meet those of the view.
    struct Range {
        float AtLowEnd, AtHighEnd;

        float Clamp(float position) const;
    };

    Range GetRange() const;
    float& Position() const { return _content->AnchoredPosition[_axis]; }
    float FingerPosition(const PointerEvent& event) const { return GetRect().ScreenToLocal(event.Position)[_axis]; }
    void Coast();

    Handle<RectTransform> _content;
    int _axis;
    bool _dragging = false;
    float _grip = 0.0f;     // from the finger to the content's position
    float _velocity = 0.0f; // reference pixels a step
    float _lastPosition = 0.0f;
};

} // namespace Ember

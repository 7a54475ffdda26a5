/*
 * Turns the content's overhang at each end of the view into the opacity of two shades and the
 * anchors of a thumb.
 */
#include "Engine/Ui/ScrollIndicator.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/ScrollView.h"

#include <algorithm>

namespace Ember {

void ScrollIndicator::Refresh() {
    const bool overflows = _parts.View.Overflows();
    _parts.Bar.SetActive(overflows);
    const ScrollView::Overhang beyond = _parts.View.ContentBeyond();
    const auto shade = [overflows](CanvasGroup* group, float distance) {
        if (group)
            group->Alpha = overflows ? std::clamp(distance / DeepestShadeAt, 0.0f, 1.0f) : 0.0f;
    };
    shade(_parts.LowEnd, beyond.Low);
    shade(_parts.HighEnd, beyond.High);
    if (!overflows)
        return;

    // The thumb covers the share of the content in view, and lies where that share lies.
    const int axis = _parts.View.Axis();
    // While the content spans the view, this is the content's length. Pulled past an end it grows,
    // so the thumb shrinks: a view of 100 with overhangs 0 and 120 gives 100 / 220.
    const float length = beyond.Low + beyond.High + _parts.View.GetRect().Size()[axis];
    float from = beyond.Low / length, to = 1.0f - beyond.High / length;
    if (const float missing = LeastThumb - (to - from); missing > 0.0f) {
        // Grows the thumb about its middle but keeps it on the bar: 0.95 to 1 lacks 0.1, so `from`
        // becomes 0.9, is clamped to 0.85, and `to` is 1.
        from = std::clamp(from - missing / 2, 0.0f, 1.0f - LeastThumb);
        to = from + LeastThumb;
    }
    RectTransform& thumb = _parts.Thumb;
    thumb.AnchorMin[axis] = from;
    thumb.AnchorMax[axis] = to;
    thumb.AnchoredPosition[axis] = 0.0f;
    thumb.SizeDelta[axis] = 0.0f;
}

} // namespace Ember

/*
 * Turns margins into placements that stretch with the parent.
 */
#include "Engine/Ui/Placement.h"

namespace Ember {

Placement Placement::Fill(Insets margins) {
    // The pivot is the centre, so unequal margins shift it by half their difference: Left 10 and
    // Right 30 give x = 10 - 20 = -10 and a width 40 below the parent's.
    return {.AnchoredPosition = margins.Min() - margins.Total() / 2.0f, .SizeDelta = -margins.Total()};
}

Placement Placement::TopStrip(float height, Insets margins) {
    return {Anchor::TopLeft,
            Anchor::TopRight,
            Anchor::Top,
            {(margins.Left - margins.Right) / 2.0f, -margins.Top},
            {-margins.Total().x, height}};
}

Placement Placement::BottomStrip(float height, Insets margins) {
    return {Anchor::BottomLeft,
            Anchor::BottomRight,
            Anchor::Bottom,
            {(margins.Left - margins.Right) / 2.0f, margins.Bottom},
            {-margins.Total().x, height}};
}

} // namespace Ember

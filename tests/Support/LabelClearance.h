#pragma once

#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/TextLabel.h"

#include <algorithm>

namespace Ember {

/// How far the text of a centred label, its outline included, stays from the sides of `face`, a rectangle on the
/// screen: the less of the two, in the label's reference pixels. Its lines are centred, so the widest reaches as far to
/// either side.
inline float SideClearance(const TextLabel& label, const Rect& face) {
    const TextLayout& layout = label.GetLayout();
    const RectFrame frame = FrameOf(label.GetNode());
    const float middle = frame.Area.Center().x;
    float reach = 0.0f;
    for (const PlacedSymbol& symbol : layout.Symbols)
        reach = std::max(reach, middle - symbol.Pen.x);
    reach += label.Style().Effects.OutlineWidth * layout.FontSize;
    const float left = frame.ToScreen({middle - reach, 0.0f}).x, right = frame.ToScreen({middle + reach, 0.0f}).x;
    return std::min(left - face.Min.x, face.Max.x - right) / frame.Matrix[0].x;
}

} // namespace Ember

#pragma once

#include "Engine/Text/Font.h"

#include <vector>

namespace Ember {

/// The distance in pixels from each pixel to the glyph's contour, positive inside, on a grid of `width` x `height`
/// in which the bitmap sits `margin` pixels from the top and the left.
std::vector<float> SignedDistances(const GlyphBitmap& bitmap, int width, int height, int margin);

} // namespace Ember

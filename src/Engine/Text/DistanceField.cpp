/*
 * Turns a glyph's coverage into signed distances to its contour, in pixels and positive inside.
 * `SignedDistances` fills one grid of costs towards the shape and one towards the background,
 * `SquaredDistances` spreads both along columns and rows, and the difference of the roots is the
 * result.
 */
#include "Engine/Text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Ember {
namespace {

// Finite on purpose: the difference of two such costs is 0, where infinities would give NaN.
constexpr float Far = 1e9f;

/// Turns costs into squared distances along one line, as the lower envelope of the parabolas rooted at each sample.
class LineTransform {
public:
    explicit LineTransform(int longest) : _costs(longest), _roots(longest), _starts(longest + 1) {}

    void Apply(float* line, int count, std::ptrdiff_t stride) {
        // Copied first, because the results overwrite the line in place.
        for (int i = 0; i < count; ++i)
            _costs[i] = line[i * stride];

        int last = 0;
        _roots[0] = 0;
        // Below any crossing, so the first parabola is never dropped in the loop below.
        _starts[0] = -Far * Far;
        for (int i = 1; i < count; ++i) {
            float crossing = Crossing(_roots[last], i);
            // If the new parabola gets below the last one before that one's stretch begins, the
            // last is nowhere the lowest and goes.
            while (crossing <= _starts[last])
                crossing = Crossing(_roots[--last], i);
            _roots[++last] = i;
            _starts[last] = crossing;
        }

        // Costs 4, 1, 0 give starts at -1 for root 1 and at 1 for root 2, and so the results 2, 1,
        // 0.
        for (int i = 0, parabola = 0; i < count; ++i) {
            while (parabola < last && _starts[parabola + 1] < static_cast<float>(i))
                ++parabola;
            const int root = _roots[parabola];
            line[i * stride] = _costs[root] + static_cast<float>((i - root) * (i - root));
        }
    }

private:
    float Crossing(int left, int right) const {
        // Where the two parabolas are equal. `right` is greater than `left`, so the divisor is
        // never 0.
        return (_costs[right] - _costs[left] + static_cast<float>(right * right - left * left)) /
               static_cast<float>(2 * (right - left));
    }

    std::vector<float> _costs;
    std::vector<int> _roots;
    std::vector<float> _starts;
};

void SquaredDistances(std::vector<float>& grid, int width, int height) {
    LineTransform transform(std::max(width, height));
    // A squared distance is the sum of its vertical and horizontal squares, so the rows can take
    // the columns' results as their costs.
    for (int x = 0; x < width; ++x)
        transform.Apply(&grid[x], height, width);
    for (int y = 0; y < height; ++y)
        transform.Apply(&grid[y * width], width, 1);
}

} // namespace

std::vector<float> SignedDistances(const GlyphBitmap& bitmap, int width, int height, int margin) {
    std::vector<float> toShape(width * height, Far);
    std::vector<float> toBackground(width * height, 0.0f);
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) {
            const int coverage = bitmap.Coverage[y * bitmap.Width + x];
            if (coverage == 0)
                continue;
            // A partly covered pixel tells how far its centre is from the contour.
            const float depth = static_cast<float>(coverage) / 255.0f - 0.5f;
            // The grid must have room for the bitmap after the margin.
            const int cell = (y + margin) * width + x + margin;
            // Coverage 51 is a depth of -0.3: cost 0.09 to the shape, 0 to the background, in the
            // end -0.3. Coverage 204 gives +0.3 in the same way.
            toShape[cell] = depth < 0.0f ? depth * depth : 0.0f;
            toBackground[cell] = coverage == 255 ? Far : depth > 0.0f ? depth * depth : 0.0f;
        }
    }
    SquaredDistances(toShape, width, height);
    SquaredDistances(toBackground, width, height);
    for (std::size_t i = 0; i < toShape.size(); ++i)
        toShape[i] = std::sqrt(toBackground[i]) - std::sqrt(toShape[i]);
    return toShape;
}

} // namespace Ember

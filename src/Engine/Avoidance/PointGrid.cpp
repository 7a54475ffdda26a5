#include "Engine/Avoidance/PointGrid.h"

#include <numeric>

namespace Ember {
namespace {

// Bounds the table, so that a straggler far away cannot make it huge.
constexpr float CellsPerPoint = 16.0f;

} // namespace

void PointGrid::Rebuild(std::span<const Vec2> points, float cellSize) {
    _entries.resize(points.size());
    if (points.empty())
        return;

    Vec2 low = points.front();
    Vec2 high = low;
    for (const Vec2& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    const int maxSide = 1 + static_cast<int>(std::sqrt(CellsPerPoint * static_cast<float>(points.size())));
    const Vec2 extent = high - low;
    _origin = low;
    _cellsPerUnit = 1.0f / std::max({cellSize, std::max(extent.x, extent.y) / static_cast<float>(maxSide), 1e-3f});
    _columns = 1 + Clamp(extent.x * _cellsPerUnit, maxSide);
    _rows = 1 + Clamp(extent.y * _cellsPerUnit, maxSide);

    // A counting sort: each cell's counter first marks its end, and has walked back to its start when it is filled.
    _starts.reserve(static_cast<std::size_t>(maxSide * maxSide) + 1);
    _starts.assign(static_cast<std::size_t>(_columns * _rows) + 1, 0);
    for (const Vec2& point : points)
        ++_starts[IndexOf(CellAt(point))];
    std::partial_sum(_starts.begin(), _starts.end(), _starts.begin());
    for (std::size_t i = points.size(); i-- > 0;)
        _entries[--_starts[IndexOf(CellAt(points[i]))]] = {points[i], static_cast<std::uint32_t>(i)};
}

} // namespace Ember

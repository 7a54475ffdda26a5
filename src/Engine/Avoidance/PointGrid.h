#pragma once

#include "Engine/Base/Math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

namespace Ember {

/// Finds the points near a place on a plane. The points are sorted by cell, row after row, so the cells of one row
/// of a query are one run of memory. Rebuilding allocates only when there are more points than ever before.
class PointGrid {
public:
    /// Cells are at least cellSize wide, and wider when the points lie far apart.
    void Rebuild(std::span<const Vec2> points, float cellSize);

    /// Calls visit(index, squaredDistance) for each point within the radius, in an order fixed by the points alone.
    template <class Visit>
    void ForEachWithin(Vec2 centre, float radius, Visit&& visit) const {
        if (_entries.empty())
            return;
        const Cell first = CellAt(centre - radius);
        const Cell last = CellAt(centre + radius);
        for (int row = first.Row; row <= last.Row; ++row) {
            const std::uint32_t end = _starts[IndexOf({last.Column, row}) + 1];
            for (std::uint32_t i = _starts[IndexOf({first.Column, row})]; i < end; ++i) {
                const Vec2 offset = _entries[i].Point - centre;
                const float squaredDistance = glm::dot(offset, offset);
                if (squaredDistance <= radius * radius)
                    visit(_entries[i].Index, squaredDistance);
            }
        }
    }

private:
    struct Cell {
        int Column;
        int Row;
    };
    struct Entry {
        Vec2 Point;
        std::uint32_t Index;
    };

    // The order of the arguments sends a coordinate that is not a number to cell 0.
    static int Clamp(float cell, int count) {
        return static_cast<int>(std::min(static_cast<float>(count - 1), std::max(0.0f, cell)));
    }
    Cell CellAt(Vec2 point) const {
        const Vec2 cell = (point - _origin) * _cellsPerUnit;
        return {Clamp(cell.x, _columns), Clamp(cell.y, _rows)};
    }
    std::size_t IndexOf(Cell cell) const { return static_cast<std::size_t>(cell.Row) * _columns + cell.Column; }

    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _starts; // per cell, its first entry; one more closes the last cell
    Vec2 _origin{0.0f};
    float _cellsPerUnit = 1.0f;
    int _columns = 1;
    int _rows = 1;
};

} // namespace Ember

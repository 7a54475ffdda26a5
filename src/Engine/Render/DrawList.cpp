/*
 * Collects triangles in one shared vertex array and groups their indices into batches, one for
 * each draw call. Both Add methods ask BatchFor for a batch, append indices shifted by the current
 * vertex count, and only then append the vertices. The order of the batches is the order of
 * drawing, and BatchFor decides whether new triangles may go back into an earlier one.
 */
#include "Engine/Render/DrawList.h"

namespace Ember {

void DrawList::Clear() {
    _vertices.clear();
    _batchCount = 0;
}

void DrawList::AddTriangles(const DrawState& state, std::span<const DrawVertex> vertices,
                            std::span<const std::uint32_t> indices) {
    if (vertices.empty())
        return;
    DrawBatch& batch = BatchFor(state, vertices);
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    for (const std::uint32_t index : indices)
        batch.Indices.push_back(first + index);
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void DrawList::AddQuads(const DrawState& state, std::span<const DrawVertex> vertices) {
    if (vertices.empty())
        return;
    DrawBatch& batch = BatchFor(state, vertices);
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    // With 8 vertices already stored, the first quad becomes the triangles 8, 9, 10 and 8, 10, 11.
    for (std::uint32_t quad = first; quad < first + vertices.size(); quad += 4)
        batch.Indices.insert(batch.Indices.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

DrawBatch& DrawList::BatchFor(const DrawState& state, std::span<const DrawVertex> vertices) {
    Vec2 min(vertices.front().Position), max = min;
    for (const DrawVertex& vertex : vertices) {
        min = glm::min(min, Vec2(vertex.Position));
        max = glm::max(max, Vec2(vertex.Position));
    }

    // Triangles may join an earlier batch when they touch nothing drawn since: a row of cards then costs as many
    // draw calls as one card. The world holds only small floating labels, which need no order among each other.
    for (std::size_t i = _batchCount; i-- > 0;) {
        DrawBatch& batch = _batches[i];
        // The state is compared before the overlap: within a batch the triangles are drawn in
        // index order, so new ones land on top of its older ones anyway.
        if (batch.State == state) {
            batch.Min = glm::min(batch.Min, min);
            batch.Max = glm::max(batch.Max, max);
            return batch;
        }
        const bool overlaps = min.x < batch.Max.x && max.x > batch.Min.x && min.y < batch.Max.y && max.y > batch.Min.y;
        if (overlaps && _space == Space::Screen)
            break;
    }

    if (_batchCount == _batches.size())
        _batches.emplace_back();
    // A spare batch still holds its old state, bounds and indices, so all of them are reset.
    // Clearing the indices keeps their memory.
    DrawBatch& batch = _batches[_batchCount++];
    batch.State = state;
    batch.Indices.clear();
    batch.Min = min;
    batch.Max = max;
    return batch;
}

} // namespace Ember

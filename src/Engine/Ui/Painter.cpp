/*
 * Gathers an element's shapes as points and triangle indices in the element's own space and turns
 * them into draw-list vertices at each flush. AddQuad is a fan of four corners. Flush reads the
 * matrix, clip, tint and grey from the context given to Begin, so Begin must come first and that
 * context must still exist then.
 */
#include "Engine/Ui/Painter.h"

#include <algorithm>

namespace Ember {
namespace {

std::array<std::uint8_t, 4> Shade(Color color, const UiContext& context) {
    Vec4 value = color.ToVec4();
    const float luminance = glm::dot(Vec3(value), Vec3(0.299f, 0.587f, 0.114f));
    value = glm::mix(value, Vec4(Vec3(luminance), value.a), context.Grey);
    value *= context.Tint.ToVec4();
    // The conversion truncates, so the added half rounds to the nearest byte: 0.5 gives 127.5 +
    // 0.5 = 128, and 1 still ends at 255.
    const glm::u8vec4 bytes(glm::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
    return {bytes.r, bytes.g, bytes.b, bytes.a};
}

} // namespace

void Painter::AddQuad(const Rect& area, const Rect& uvs, Color tint, float effect) {
    const Point corners[] = {{area.Min, uvs.Min, tint, effect},
                             {{area.Max.x, area.Min.y}, {uvs.Max.x, uvs.Min.y}, tint, effect},
                             {area.Max, uvs.Max, tint, effect},
                             {{area.Min.x, area.Max.y}, {uvs.Min.x, uvs.Max.y}, tint, effect}};
    AddFan(corners);
}

void Painter::AddFan(std::span<const Point> corners) {
    const auto first = static_cast<std::uint32_t>(_points.size());
    // Four corners give the triangles (0, 1, 2) and (0, 2, 3), counted from `first`; fewer than
    // three give none.
    for (std::uint32_t i = 2; i < corners.size(); ++i)
        _indices.insert(_indices.end(), {first, first + i - 1, first + i});
    _points.insert(_points.end(), corners.begin(), corners.end());
}

void Painter::Flush(DrawState state) {
    state.Clip = _context->Clip;
    _vertices.clear();
    for (const Point& point : _points)
        _vertices.push_back({Vec3(_context->Frame.Matrix * Vec4(point.Position, 0.0f, 1.0f)), point.Uv,
                             Shade(point.Tint, *_context),
                             state.Glyphs ? point.Effect : std::max(point.Effect, _context->Grey)});
    if (!_indices.empty())
        _list.AddTriangles(state, _vertices, _indices);
    _points.clear();
    _indices.clear();
}

} // namespace Ember

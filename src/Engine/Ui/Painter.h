#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Ui/UiElement.h"

#include <span>
#include <vector>

namespace Ember {

/// Takes the shapes of one element, in that element's own space, into a draw list.
class Painter {
public:
    /// A corner of a shape. `Effect` is as in `DrawVertex`.
    struct Point {
        Vec2 Position, Uv;
        Color Tint;
        float Effect = 0.0f;
    };

    explicit Painter(DrawList& list) : _list(list) {}

    void Begin(const UiContext& context) { _context = &context; }
    const UiContext& Context() const { return *_context; }
    const Rect& Area() const { return _context->Frame.Area; }

    /// `uvs.Min` is the texture coordinate at `area.Min`; a whole picture is {{0, 1}, {1, 0}}.
    void AddQuad(const Rect& area, const Rect& uvs, Color tint, float effect = 0.0f);
    /// A convex polygon, or any other that can be fanned from its first corner.
    void AddFan(std::span<const Point> corners);
    /// Draws the shapes added since the last call.
    void Flush(DrawState state);

private:
    DrawList& _list;
    const UiContext* _context = nullptr;
    std::vector<Point> _points;
    std::vector<std::uint32_t> _indices;
    std::vector<DrawVertex> _vertices;
};

} // namespace Ember

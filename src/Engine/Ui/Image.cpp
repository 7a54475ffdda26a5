/*
 * Draws a sprite or plain colour over a rectangle, whole or partly filled. A radial fill below 1
 * becomes one fan from `Sector`, without slicing. Otherwise `CutAxis` splits both axes in three,
 * `Shorten` trims one of them to the fill amount, and up to nine pieces are added. Both ways make
 * their points with the same lambda and end in one flush.
 */
#include "Engine/Ui/Image.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Ember {
namespace {

/// The four lines that cut one axis of an image into border, middle and border, and the share of the sprite at each.
struct Cuts {
    std::array<float, 4> At, Share;
};

Cuts CutAxis(const Rect& area, int axis, const Sprite* sliced, float borderScale) {
    const float from = area.Min[axis], to = area.Max[axis];
    const float low = sliced ? sliced->Border[axis] : 0.0f, high = sliced ? sliced->Border[axis + 2] : 0.0f;
    // Without borders the outer two pieces have no width, so `Draw` skips them and the middle
    // carries the whole sprite.
    if (low + high <= 0.0f)
        return {{from, from, to, to}, {0.0f, 0.0f, 1.0f, 1.0f}};

    // Borders that do not fit shrink together: two of 20 in an area of 30 get scale 0.75, so 15
    // each and no middle.
    const float scale = std::min(borderScale, (to - from) / (low + high));
    const float texels = sliced->Size()[axis];
    return {{from, from + low * scale, to - high * scale, to}, {0.0f, low / texels, 1.0f - high / texels, 1.0f}};
}

void Shorten(Cuts& cuts, float amount) {
    const Cuts whole = cuts;
    const float end = std::lerp(whole.At[0], whole.At[3], amount);
    for (std::size_t i = 1; i < 4; ++i) {
        if (whole.At[i] <= end)
            continue;
        // Lines at 0, 10, 90 and 100 with shares 0, 0.1, 0.9 and 1, cut at half: the third moves
        // to 50, keeps 40 of its 80, and gets share 0.5. The last moves to 50 too, which leaves an
        // empty piece. The copy is needed because the line before may have moved already.
        const float kept = std::max(end - whole.At[i - 1], 0.0f);
        cuts.At[i] = end;
        if (kept > 0.0f)
            cuts.Share[i] = std::lerp(whole.Share[i - 1], whole.Share[i], kept / (whole.At[i] - whole.At[i - 1]));
    }
}

Rect FitInside(const Rect& area, Vec2 shape) {
    const Vec2 scales = area.Size() / shape;
    const Vec2 half = shape * std::min(scales.x, scales.y) / 2.0f;
    return {area.Center() - half, area.Center() + half};
}

/// The outline of a clockwise sector of the unit square, starting with its centre.
std::vector<Vec2> Sector(float amount) {
    std::vector<Vec2> shares{Vec2(0.5f)};
    const auto add = [&](float turns) {
        const float angle = turns * 2.0f * Pi;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the point from the circle out to the square's
        // edge.
        shares.push_back(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // The top middle and then the corners, as far as the sweep passes them: 0.3 takes the first
    // two and ends on the right edge.
    for (const float turns : {0.0f, 0.125f, 0.375f, 0.625f, 0.875f})
        if (turns < amount)
            add(turns);
    add(amount);
    return shares;
}

} // namespace

Image::Image(Node& node, std::shared_ptr<const Sprite> sprite, Color tint) : Graphic(node), Picture(std::move(sprite)) {
    Tint = tint;
}

void Image::Draw(Painter& painter) const {
    const Sprite* sprite = OverridePicture ? OverridePicture.get() : Picture.get();
    const Rect area = sprite && PreserveAspect ? FitInside(painter.Area(), sprite->Size()) : painter.Area();
    // The size test is a negation so that NaN is turned away too.
    if (Tint.A <= 0.0f || FillAmount <= 0.0f || !(area.Size().x > 0.0f && area.Size().y > 0.0f))
        return;

    const auto point = [&](Vec2 position, Vec2 share) {
        Color tint = Tint;
        // Measured over the whole area, so a partial fill does not squeeze the gradient.
        if (BottomTint)
            tint = Lerp(BottomTint->WithAlpha(BottomTint->A * Tint.A), Tint, (position.y - area.Min.y) / area.Size().y);
        return Painter::Point{position, {share.x, 1.0f - share.y}, tint, Grey ? 1.0f : 0.0f};
    };

    if (FillMethod == Fill::Radial && FillAmount < 1.0f) {
        std::vector<Painter::Point> corners;
        for (const Vec2& share : Sector(FillAmount))
            corners.push_back(point(area.Min + share * area.Size(), share));
        painter.AddFan(corners);
    } else {
        const Sprite* sliced = PreserveAspect ? nullptr : sprite;
        Cuts x = CutAxis(area, 0, sliced, BorderScale), y = CutAxis(area, 1, sliced, BorderScale);
        if (FillAmount < 1.0f)
            Shorten(FillMethod == Fill::Horizontal ? x : y, FillAmount);
        const auto corner = [&](int i, int j) { return point({x.At[i], y.At[j]}, {x.Share[i], y.Share[j]}); };
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                if (x.At[i] < x.At[i + 1] && y.At[j] < y.At[j + 1])
                    painter.AddFan(std::array{corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)});
    }
    painter.Flush({.Picture = sprite ? sprite->Picture.get() : nullptr, .Blend = Blend});
}

} // namespace Ember

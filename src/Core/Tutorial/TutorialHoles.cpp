/*
 * Dims the screen during a tutorial step and leaves holes over its targets. A hole keeps its parts
 * in unscaled units, with one centre and scale on the screen that the late update renews, and
 * turns them into shapes in screen pixels. The black screen lays a grid whose lines follow those
 * shapes, gives every grid point the lowest alpha the holes ask for and draws the cells between.
 * Separate pointer components pass presses and clicks on to the handlers of a node.
 */
#include "Core/Tutorial/TutorialHoles.h"

#include "Engine/Render/Camera.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Painter.h"
#include "Engine/Ui/UiTweens.h"

#include <algorithm>
#include <cmath>

namespace Ember {
namespace {

constexpr float CornerRadius = 20.0f;    // of a rectangular hole, in the target's units
constexpr float HardEdge = 1.5f;         // screen pixels of smoothing on the edge of a rectangular hole
constexpr int BandSteps = 6;             // grid lines across a soft border or a rounded corner
constexpr float AdditionalAlpha = 0.35f; // of a new soft hole

/// Negative inside; for an ellipse, near its edge.
float EdgeDistance(Vec2 point, const HoleShape& shape) {
    // The ellipse is measured as a unit circle and scaled back by its shorter half, so the value
    // is exact on the edge and rough away from it. With halves of 100 and 50, a point 110 to the
    // right gives (1.1 - 1) * 50 = 5, though it is 10 away. The small floor avoids a division by
    // zero.
    if (shape.Elliptic) {
        const Vec2 half = glm::max(shape.HalfSize, Vec2(1e-3f));
        return (glm::length((point - shape.Center) / half) - 1.0f) * std::min(half.x, half.y);
    }
    // The box is shrunk by the radius, measured, and grown again, which rounds the corners. With
    // halves of 100 and 50 and a radius of 20, a point 110 to the right gives q = (30, -30), so 30
    // - 20 = 10.
    const Vec2 q = glm::abs(point - shape.Center) - shape.HalfSize + Vec2(shape.Radius);
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - shape.Radius;
}

/// 0 where the hole is clear, up to 1 where the dimming is whole.
float Coverage(Vec2 point, const HoleShape& shape, float dimAlpha) {
    const float distance = EdgeDistance(point, shape);
    // Without a feather the alpha climbs over 3 pixels centred on the edge, so it is half of
    // dimAlpha right at the edge.
    if (shape.Feather <= 0.0f)
        return dimAlpha * std::clamp((distance + HardEdge) / (2.0f * HardEdge), 0.0f, 1.0f);
    // The soft border lies wholly inside the shape: t is 0 one feather's width in and 1 at the
    // edge. For a feather of 20 and a distance of -10, t and ramp are 0.5 and border peaks at 1,
    // where Darker counts in full. Veil is the least share of dimming: 0.35 with a dimAlpha of 0.8
    // leaves 0.28 in the middle.
    const float t = std::clamp(distance / shape.Feather + 1.0f, 0.0f, 1.0f);
    const float ramp = t * t * (3.0f - 2.0f * t);
    const float border = ramp * (1.0f - ramp) * 4.0f;
    return std::clamp(dimAlpha * std::max(ramp, shape.Veil) + shape.Darker * border, 0.0f, 1.0f);
}

// Both ends are included, so six steps give seven lines.
void AddLines(std::vector<float>& lines, float from, float to) {
    for (int step = 0; step <= BandSteps; ++step)
        lines.push_back(from + (to - from) * static_cast<float>(step) / BandSteps);
}

/// Lines at the edges of every hole and across their borders, so that the grid of the dimming follows them.
std::vector<float> GridLines(const std::vector<HoleShape>& shapes, int axis, float min, float max) {
    std::vector<float> lines{min, max};
    for (const HoleShape& shape : shapes) {
        const float low = shape.Center[axis] - shape.HalfSize[axis], high = shape.Center[axis] + shape.HalfSize[axis];
        // An ellipse curves all the way, so its two bands meet in the middle. A rectangle needs
        // lines just across its border or corner, and the cap at half the size keeps its bands
        // from crossing.
        const float band = shape.Elliptic ? shape.HalfSize[axis]
                                          : std::min(std::max(shape.Feather, shape.Radius), shape.HalfSize[axis]);
        lines.insert(lines.end(), {low - HardEdge, high + HardEdge});
        AddLines(lines, low, low + band);
        AddLines(lines, high - band, high);
    }
    // Written as a negation so that a NaN is dropped too, since sorting needs values that can be
    // ordered.
    std::erase_if(lines, [&](float line) { return !(line >= min && line <= max); });
    std::ranges::sort(lines);
    // Lines under a quarter of a pixel apart are merged, which spares needless thin cells. This
    // must follow the sort, as unique compares neighbours.
    lines.erase(std::unique(lines.begin(), lines.end(), [](float a, float b) { return b - a < 0.25f; }), lines.end());
    return lines;
}

} // namespace

// With no sprites to choose from, the sprite stays empty and ScreenShapes gives a hard edge.
// Changing the material also makes the tint transparent until SetColor is called.
void TutorialSoftMask::Init(int spriteIndex, Vec2 size, float additionalAlpha, bool changeMaterial) {
    const int count = static_cast<int>(_sprites.size());
    const int index = ChooseIndex(spriteIndex, size, count);
    _sprite = index < count ? std::optional(_sprites[static_cast<std::size_t>(index)]) : std::nullopt;
    _size = size;
    IsInited = true;
    if (changeMaterial) {
        _material.Alpha = additionalAlpha;
        _material.Tint.A = 0.0f;
    }
}

// A valid configured index wins; otherwise width plus height decides. A size of 400 by 300 sums to
// 700 and gives 1, lowered to the last sprite if there are fewer. With no sprites the answer is 0,
// which Init sees as out of range.
int TutorialSoftMask::ChooseIndex(int configured, Vec2 size, int spriteCount) {
    if (configured >= 0 && configured < spriteCount)
        return configured;
    const float sum = size.x + size.y;
    return std::min(sum < 500.0f ? 0 : sum < 1000.0f ? 1 : 2, std::max(spriteCount - 1, 0));
}

void TutorialSoftMask::SetColor(Color tint) {
    // The border is darkened more the weaker the tint: 0.25 up to an alpha of 0.65, 0.125 at 0.75
    // and nothing from 0.85 up.
    SetDarkerVal(0.25f * std::clamp(1.0f - std::clamp((tint.A - 0.65f) / 0.2f, 0.0f, 1.0f), 0.0f, 1.0f));
    _material.Tint = tint;
}

Tween TutorialSoftMask::DoAlpha(float alpha, float duration, float delay) {
    return Tweens::Of(*this)
        .To(
            *this, [this] { return _material.Alpha; }, [this](float value) { _material.Alpha = value; }, alpha,
            duration)
        .SetDelay(delay);
}

void TutorialBaseHole::Clear() {
    _combine.clear();
}

void TutorialBaseHole::SetSoftColor(Color tint) {
    if (_softMask.IsInited)
        _softMask.SetColor(tint);
}

void TutorialBaseHole::DoAlpha(float alpha, float duration, float delay) {
    if (_softMask.IsInited)
        _softMask.DoAlpha(alpha, duration, delay);
}

std::vector<HoleShape> TutorialBaseHole::ScreenShapes() const {
    std::vector<HoleShape> shapes;
    const auto& sprite = _softMask.Sprite();
    const TutorialSoftMask::Material& material = _softMask.GetMaterial();
    for (const HolePart& part : _combine) {
        // All parts share one centre and scale, so they differ in size, radius and form but not in
        // place.
        HoleShape shape{_center, part.Size * 0.5f * _scale, part.Radius * _scale};
        shape.Elliptic = part.Elliptic;
        if (sprite) {
            // The feather follows the canvas's scale, not the target's, and stops at the shorter
            // half so that borders from opposite sides do not overlap.
            shape.Feather = std::min(sprite->Feather * CanvasScale(), std::min(shape.HalfSize.x, shape.HalfSize.y));
            // The corner is at least as round as the border is wide.
            shape.Radius = std::max(shape.Radius, shape.Feather);
            shape.Veil = material.Alpha;
            shape.Darker = material.Darker;
        }
        shapes.push_back(shape);
    }
    return shapes;
}

void TutorialBaseHole::BuildPart(HolePart part, Vec2 screenCenter, float screenScale) {
    // Parts add up until Clear, but the centre and scale of the latest one replace those before.
    _combine.push_back(part);
    _center = screenCenter;
    _scale = screenScale;
}

void TutorialBaseHole::OnLateUpdate(float) {
    KeepPlace();
}

// The target's scale on the screen changes with the window's size, so the hole keeps to it in the target's units.
void TutorialBaseHole::KeepPlace() {
    if (!_observeTargetPos || !_target)
        return;
    // The horizontal scale serves for both axes.
    _scale = FrameOf(*_target).Matrix[0].x;
    _center = FollowedPoint();
}

Vec2 TutorialBaseHole::FollowedPoint() const {
    // The offset is in the target's units: 10 at a scale of 1.5 moves the hole 15 pixels. When the
    // target is gone, the last centre stands.
    return _target ? ScreenPointOf(*_target, WorldCamera.Get()) + _customOffset * FrameOf(*_target).Matrix[0].x
                   : _center;
}

float TutorialBaseHole::CanvasScale() const {
    const Canvas* canvas = MainCanvasTransform ? MainCanvasTransform->Find<Canvas>() : nullptr;
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

// Takes the largest width and the largest height over the whole subtree, not the area it covers: a
// 200 by 50 parent with a 100 by 80 child gives 200 by 80, wherever the child lies.
Vec2 TutorialGuiHole::GetBounds(const Node& target) {
    Vec2 size{0.0f};
    std::function<void(const Node&)> widen = [&](const Node& node) {
        if (const auto* rect = node.Find<RectTransform>())
            size = glm::max(size, rect->Size());
        for (const Node* child : node.Children())
            widen(*child);
    };
    widen(target);
    return size;
}

Rect TutorialGuiHole::SetLayerRecursively(Node& object, int layer, bool opaqueImages) {
    object.SetLayerRecursively(layer);
    // Starts without a value, so that the first rectangle is taken as it is and not joined to an
    // empty one at the origin.
    std::optional<Rect> box;
    object.Visit([&](Node& node) {
        if (opaqueImages) {
            if (auto* image = node.Find<Image>())
                image->Tint.A = 1.0f;
        }
        if (!node.Find<RectTransform>())
            return;
        const Rect part = RectOf(node).ScreenRect();
        box = box ? Rect{glm::min(box->Min, part.Min), glm::max(box->Max, part.Max)} : part;
    });
    return box.value_or(Rect{});
}

void TutorialGuiHole::buildGUIHighlight(Node& target) {
    // An order the target already had is remembered before it is raised, so that OnDestroy can put
    // it back. One added here has no earlier value and is disabled instead.
    if (auto* existing = target.Find<OrderOverride>()) {
        _previousOrder = existing->Order;
        existing->Order = _liftedOrder;
        _canvasComponent = *existing;
    } else {
        _canvasComponent = target.Add<OrderOverride>(_liftedOrder);
    }
}

void TutorialGuiHole::buildRectangleHighlight(Node& target, const GuiHighlight& highlight) {
    Vec2 size(static_cast<float>(highlight.width), static_cast<float>(highlight.height));
    // Only when both sides are 0 is the size taken from the target: a width of 101.6 with an
    // expand of 10 gives 111.
    if (highlight.width == 0 && highlight.height == 0)
        size = Vec2(static_cast<float>(highlight.expand)) + glm::trunc(GetBounds(target));
    // Must come before BuildPart, whose centre is worked out from the target and offset set here.
    Follow(target, highlight);
    // The size is rounded down to an even number, 111 to 110, so that its halves are whole.
    BuildPart({glm::trunc(size * 0.5f) * 2.0f, CornerRadius}, FollowedPoint(), FrameOf(target).Matrix[0].x);
}

void TutorialGuiHole::buildSoftHighlight(Node& target, const GuiHighlight& highlight) {
    Vec2 quad(static_cast<float>(highlight.width), static_cast<float>(highlight.height));
    // The mask size goes to Init alone, where it picks the sprite; the hole itself is cut from
    // quad.
    Vec2 mask = quad;
    if (highlight.width == 0 && highlight.height == 0) {
        const Vec2 bounds = GetBounds(target);
        quad = Vec2(static_cast<float>(highlight.expand)) + glm::trunc(bounds);
        mask = bounds + Vec2(static_cast<float>(highlight.expand));
    }
    Follow(target, highlight);
    BuildPart({quad, 0.0f}, FollowedPoint(), FrameOf(target).Matrix[0].x);
    SoftMask().Init(highlight.softMaskIndex, mask, AdditionalAlpha, true);
}

void TutorialGuiHole::Follow(Node& target, const StepHighlight& highlight) {
    _customOffset = Vec2(highlight.offset);
    _target = target;
    _observeTargetPos = true;
}

void TutorialGuiHole::OnDestroy() {
    Clear();
    // Empty when no order was ever lifted, or when the target went away before this hole.
    if (!_canvasComponent)
        return;
    if (_previousOrder)
        _canvasComponent->Order = *_previousOrder;
    else
        _canvasComponent->SetEnabled(false);
}

void TutorialGeometryHole::Clear() {
    TutorialBaseHole::Clear();
    // With no place left, KeepPlace does nothing until the next build.
    _place.reset();
    SoftMask().SetColor(SoftMask().GetMaterial().Tint.WithAlpha(0.0f));
    SoftMask().ClearSprite();
}

void TutorialGeometryHole::buildGeometryHightLight(const GeometryHighlight& highlight, Vec3 position, float scale) {
    const Vec2 size =
        glm::trunc(Vec2(static_cast<float>(highlight.width), static_cast<float>(highlight.height)) * scale);
    // Set before PlaceOnScreen, which reads it without a check.
    _place = position + highlight.offset;
    _observeTargetPos = false;
    // The size has already been multiplied by the caller's scale and cut to whole units; the
    // canvas's scale then takes it to screen pixels.
    BuildPart({size, 0.0f}, PlaceOnScreen(), CanvasScale());
    SoftMask().Init(highlight.softMaskIndex, size, AdditionalAlpha, true);
}

// Where the camera shows the place, and the canvas's scale, both change with the window's size.
void TutorialGeometryHole::KeepPlace() {
    if (!_place)
        return;
    _scale = CanvasScale();
    _center = PlaceOnScreen();
}

Vec2 TutorialGeometryHole::PlaceOnScreen() const {
    // Without a camera, x and y are taken as screen coordinates as they stand.
    return WorldCamera ? Vec2(WorldCamera->WorldToScreen(*_place)) : Vec2(*_place);
}

float CanvasScaleOf(const Node& node) {
    const Canvas* canvas = node.FindInParents<Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

Vec2 ScreenPointOf(const Node& node, const Camera* camera) {
    // An interface node is placed by the middle of its area, which its position need not be; other
    // nodes go through the camera.
    if (node.Find<RectTransform>()) {
        const RectFrame frame = FrameOf(node);
        return frame.ToScreen(frame.Area.Center());
    }
    return camera ? Vec2(camera->WorldToScreen(node.Position())) : Vec2(node.Position());
}

void TutorialBlackScreen::Draw(Painter& painter) const {
    if (Tint.A <= 0.0f)
        return;
    const RectFrame& frame = painter.Context().Frame;
    const Rect screen = frame.ScreenBounds();
    std::vector<HoleShape> shapes;
    for (const Handle<TutorialBaseHole>& hole : Holes) {
        if (hole && hole->IsLive())
            std::ranges::copy(hole->ScreenShapes(), std::back_inserter(shapes));
    }
    const std::vector<float> xs = GridLines(shapes, 0, screen.Min.x, screen.Max.x);
    const std::vector<float> ys = GridLines(shapes, 1, screen.Min.y, screen.Max.y);
    const auto point = [&](float x, float y) {
        float alpha = Tint.A;
        // Starting from the tint's alpha and taking the lowest lets overlapping holes merge, and
        // keeps a darkened border from going beyond the dimming around it.
        for (const HoleShape& shape : shapes)
            alpha = std::min(alpha, Coverage({x, y}, shape, Tint.A));
        // Shapes and grid are in screen pixels, while the painter is given points in the frame's
        // local space.
        return Painter::Point{frame.ToLocal({x, y}), {}, Tint.WithAlpha(alpha)};
    };
    // Neighbouring cells share their points, so two rows are kept and swapped, and a row is worked
    // out once.
    std::vector<Painter::Point> row(xs.size()), next(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        row[i] = point(xs[i], ys[0]);
    for (std::size_t j = 1; j < ys.size(); ++j) {
        for (std::size_t i = 0; i < xs.size(); ++i)
            next[i] = point(xs[i], ys[j]);
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            // A cell with four fully transparent corners would show nothing and is left out.
            if (row[i].Tint.A + row[i + 1].Tint.A + next[i].Tint.A + next[i + 1].Tint.A > 0.0f)
                painter.AddFan(std::array{row[i], row[i + 1], next[i + 1], next[i]});
        }
        std::swap(row, next);
    }
    painter.Flush({});
}

// The handlers and the canvas group are looked up once, so ones added to the node later are not
// noticed.
void TutorialPointerHandler::OnStart() {
    _parentCanvasGroup = GetNode().FindInParents<CanvasGroup>();
    _tutorialPointerDownHandler = GetNode().Find<ITutorialPointerDownHandler>();
    _tutorialPointerUpHandler = GetNode().Find<ITutorialPointerUpHandler>();
    _tutorialPointerClickHandler = GetNode().Find<ITutorialPointerClickHandler>();
}

void TutorialPointerHandler::OnPointerDown(const PointerEvent& event) {
    // Ordinary presses and clicks need an interactable canvas group above the node; with no group
    // at all they are dropped.
    if (_tutorialPointerDownHandler && _parentCanvasGroup && _parentCanvasGroup->Interactable)
        _tutorialPointerDownHandler->OnPointerDown(event);
}

void TutorialPointerHandler::OnPointerUp(const PointerEvent& event) {
    // A release passes even if the group has stopped being interactable, so a press already begun
    // can still end.
    if (_tutorialPointerUpHandler)
        _tutorialPointerUpHandler->OnPointerUp(event);
}

void TutorialPointerHandler::OnPointerClick(const PointerEvent& event) {
    if (_tutorialPointerClickHandler && _parentCanvasGroup && _parentCanvasGroup->Interactable)
        _tutorialPointerClickHandler->OnPointerClick(event);
}

void TutorialPointerHandler::TutorialPointerDown(const PointerEvent& event) {
    if (_inMove)
        return;
    // Only the first press records the position, so later drags do not shift the place to return
    // to.
    if (!_startPos)
        _startPos = RectOf(GetNode()).AnchoredPosition;
    if (_tutorialPointerDownHandler)
        _tutorialPointerDownHandler->OnPointerDown(event);
}

void TutorialPointerHandler::TutorialPointerUp(const PointerEvent& event) {
    if (_inMove)
        return;
    if (_tutorialPointerUpHandler)
        _tutorialPointerUpHandler->OnPointerUp(event);
    if (_resetable)
        ResetPosition();
}

void TutorialPointerHandler::TutorialPointerClick(const PointerEvent& event) {
    // Neither the canvas group nor a running return holds back a click sent by the tutorial.
    if (_tutorialPointerClickHandler)
        _tutorialPointerClickHandler->OnPointerClick(event);
}

void TutorialPointerHandler::ResetPosition() {
    if (!_startPos)
        return;
    // Set before the tween starts; the tutorial's presses and releases are ignored for the half
    // second until it completes.
    _inMove = true;
    TweenAnchoredPosition(RectOf(GetNode()), *_startPos, 0.5f).OnComplete([this] { _inMove = false; });
}

void TutorialPointerEventSender::OnPointerDown(const PointerEvent& event) {
    // Looked up at every event, so a control added or removed later is taken into account; without
    // one the event is dropped.
    if (auto* control = GetNode().Find<Control>())
        control->OnPointerDown(event);
}

void TutorialPointerEventSender::OnPointerUp(const PointerEvent& event) {
    if (auto* control = GetNode().Find<Control>())
        control->OnPointerUp(event);
}

} // namespace Ember

#pragma once

#include "Core/Model/TutorialModel.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/PointerHandler.h"

#include <optional>
#include <vector>

// The holes that lift what a step highlights out of the tutorial's dimming. Holes only draw: the dimming cuts them
// out of itself, and none of them takes a press.
namespace Ember {

class Camera;
class OrderOverride;

/// One shape of a hole, centred on the hole: a rounded rectangle, or an ellipse, in the hole's own units.
struct HolePart {
    Vec2 Size{0.0f};
    float Radius = 0.0f;
    bool Elliptic = false;
};

/// A soft border as the dimming draws it: clear deep inside, dim at the edge of the hole.
struct SoftMaskSprite {
    float Feather = 0.0f; // reference pixels
};

/// The soft border of a hole, in the dimming's colour. "_Alpha" is an extra veil over the whole hole, which a new
/// hole fades out; "_Darker" deepens the border while the dimming is still faint.
class TutorialSoftMask : public Component {
public:
    struct Material {
        Color Tint = Color::Black().WithAlpha(0.0f); // "_Color"
        float Alpha = 0.0f;                          // "_Alpha"
        float Darker = 0.0f;                         // "_Darker"
    };

    TutorialSoftMask(Node& node, std::vector<SoftMaskSprite> sprites) : Component(node), _sprites(std::move(sprites)) {}

    /// A bad index counts as -1, which chooses by the size: below 500 wide and high together the first, below 1000
    /// the second, else the third.
    void Init(int spriteIndex, Vec2 size, float additionalAlpha, bool changeMaterial);
    void SetColor(Color tint);
    void SetAlpha(float alpha) { _material.Alpha = alpha; }
    void SetDarkerVal(float darker) { _material.Darker = darker; }
    /// Only the alpha of "_Color".
    void SetSharedColorAlpha(float alpha) { _material.Tint.A = alpha; }
    Tween DoAlpha(float alpha, float duration, float delay);
    /// Drops the sprite, so the border is drawn no more.
    void ClearSprite() { _sprite.reset(); }

    static int ChooseIndex(int configured, Vec2 size, int spriteCount);

    bool IsInited = false;
    const Material& GetMaterial() const { return _material; }
    const std::optional<SoftMaskSprite>& Sprite() const { return _sprite; }
    Vec2 Size() const { return _size; }

private:
    std::vector<SoftMaskSprite> _sprites;
    std::optional<SoftMaskSprite> _sprite;
    Vec2 _size{0.0f};
    Material _material;
};

/// What the dimming cuts out for one hole, in screen pixels.
struct HoleShape {
    Vec2 Center{0.0f};
    Vec2 HalfSize{0.0f};
    float Radius = 0.0f;
    float Feather = 0.0f; // 0 for a hard edge
    float Veil = 0.0f;    // the soft mask's extra alpha inside
    float Darker = 0.0f;
    bool Elliptic = false; // an ellipse within the half size, with no corners
};

/// The parts of a hole and where they lie. All parts share the hole's centre and scale.
class TutorialBaseHole : public Component {
public:
    TutorialBaseHole(Node& node, TutorialSoftMask& softMask) : Component(node), _softMask(softMask) {}

    virtual void Clear();
    void SetSoftColor(Color tint);
    void SetAlpha(float alpha) { _softMask.SetAlpha(alpha); }
    void DoAlpha(float alpha, float duration, float delay);

    /// The canvas that scales offsets, given by the overlay before any build.
    Handle<Node> MainCanvasTransform;
    /// The main camera, for holes placed in the world.
    Handle<const Camera> WorldCamera;

    /// Empty while the hole has no part.
    std::vector<HoleShape> ScreenShapes() const;
    const std::vector<HolePart>& Parts() const { return _combine; }
    TutorialSoftMask& SoftMask() const { return _softMask; }
    /// Keeps to what the hole follows as the screen shows it now, as every step does late in its course.
    virtual void KeepPlace();

    /// An ellipse of the half width and half height given; no highlight shape asks for one.
    static HolePart createEllipse(float halfWidth, float halfHeight) {
        return {Vec2(halfWidth, halfHeight) * 2.0f, 0.0f, true};
    }

protected:
    void BuildPart(HolePart part, Vec2 screenCenter, float screenScale);
    void OnLateUpdate(float) override;
    float CanvasScale() const;
    /// The followed target's point with the offset; where the hole is when nothing is followed.
    Vec2 FollowedPoint() const;

    Handle<Node> _target;
    bool _observeTargetPos = false;
    Vec2 _customOffset{0.0f}; // in the target's units
    Vec2 _center{0.0f};       // screen pixels
    float _scale = 1.0f;      // screen pixels per unit of the parts

private:
    TutorialSoftMask& _softMask;
    std::vector<HolePart> _combine;
};

/// A hole over an element of a window or a panel, which follows the element. Shape `none` cuts nothing, but draws
/// the element itself above the dimming.
class TutorialGuiHole : public TutorialBaseHole {
public:
    TutorialGuiHole(Node& node, TutorialSoftMask& softMask, int liftedOrder)
        : TutorialBaseHole(node, softMask), _liftedOrder(liftedOrder) {}

    void buildGUIHighlight(Node& target);
    void buildRectangleHighlight(Node& target, const GuiHighlight& highlight);
    void buildSoftHighlight(Node& target, const GuiHighlight& highlight);

    /// The largest width and the largest height of the node and all below it, in the node's own units.
    static Vec2 GetBounds(const Node& target);
    /// Puts the node and all below it on a draw layer, optionally with every image made opaque; answers the screen box
    /// that their rectangles cover, each around its own middle.
    static Rect SetLayerRecursively(Node& object, int layer, bool opaqueImages);

protected:
    void OnDestroy() override;

private:
    void Follow(Node& target, const StepHighlight& highlight);

    const int _liftedOrder;
    Handle<OrderOverride> _canvasComponent;
    std::optional<int> _previousOrder; // of an override that the target had already
};

/// The one hole at a place in the world.
class TutorialGeometryHole : public TutorialBaseHole {
public:
    using TutorialBaseHole::TutorialBaseHole;

    void Clear() override;
    void buildGeometryHightLight(const GeometryHighlight& highlight, Vec3 position, float scale);
    void KeepPlace() override;

private:
    /// Where the camera shows `_place`, which must be set.
    Vec2 PlaceOnScreen() const;

    std::optional<Vec3> _place; // in the world, while the hole has a part
};

/// The full-screen dimming of a step, with every hole of the overlay cut out of it. It takes no presses.
class TutorialBlackScreen : public Graphic {
public:
    using Graphic::Graphic;

    /// Those of the step, and the geometry hole.
    std::vector<Handle<TutorialBaseHole>> Holes;

    void Draw(Painter& painter) const override;
};

/// The screen pixels of a node's middle: the centre of a rectangle of the UI, or where the camera shows a node of the
/// world.
Vec2 ScreenPointOf(const Node& node, const Camera* camera);
/// The scale factor of the canvas above a node; 1 outside a canvas.
float CanvasScaleOf(const Node& node);

// The tutorial's side of an element's pointer events, for elements that are tied to their start while a step shows.

class ITutorialPointerDownHandler {
public:
    virtual ~ITutorialPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

class ITutorialPointerUpHandler {
public:
    virtual ~ITutorialPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class ITutorialPointerClickHandler {
public:
    virtual ~ITutorialPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Passes an element's pointer events on to its tutorial handlers: presses and clicks only while the group above it
/// lets the element be used, releases always. The element's own bindings call the entry points, where reset mode
/// takes the element back to where it was first pressed once it is let go.
class TutorialPointerHandler : public PointerHandler {
public:
    using PointerHandler::PointerHandler;

    void EnableResetable(bool resetable) { _resetable = resetable; }
    bool IsResetable() const { return _resetable; }

    void TutorialPointerDown(const PointerEvent& event);
    void TutorialPointerUp(const PointerEvent& event);
    void TutorialPointerClick(const PointerEvent& event);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnStart() override;

private:
    void ResetPosition();

    Handle<CanvasGroup> _parentCanvasGroup;
    ITutorialPointerDownHandler* _tutorialPointerDownHandler = nullptr;
    ITutorialPointerUpHandler* _tutorialPointerUpHandler = nullptr;
    ITutorialPointerClickHandler* _tutorialPointerClickHandler = nullptr;
    std::optional<Vec2> _startPos; // anchored position
    bool _inMove = false;
    bool _resetable = false;
};

/// Hands tutorial pointer presses to the control on its node, such as a button.
class TutorialPointerEventSender : public Component,
                                   public ITutorialPointerDownHandler,
                                   public ITutorialPointerUpHandler {
public:
    using Component::Component;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
};

} // namespace Ember

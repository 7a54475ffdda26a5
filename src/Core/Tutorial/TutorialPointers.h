#pragma once

#include "Core/Model/TutorialModel.h"
#include "Core/View/BaseUIController.h"
#include "Engine/Base/Handle.h"
#include "Engine/Base/Task.h"
#include "Engine/Text/TextStyle.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The animated pieces that a step puts on the screen: arrows, the hand and the speech bubble.
namespace Ember {

class Camera;
class Image;
class LocaleController;
class TextLabel;

/// What a piece of a step stands by: an element, else a place in the world, else the middle of the screen.
struct TutorialAim {
    Handle<Node> Element;
    std::optional<Vec3> Place;

    /// Screen pixels, as the screen of that size shows the aim now.
    Vec2 ScreenPoint(const Camera* camera, Vec2 screen) const;
    /// When its element has gone: there is nothing left to stand by.
    bool IsLost() const { return !Element && Element.GetLifetime() != Lifetime(); }
};

/// A hand or an arrow as it is shown: a copy of its configuration, aimed at an object or at a place in the world.
struct ShownPointer {
    PointerConfig Config;
    Handle<Node> TargetGO;
    Vec3 TargetPosition{0.0f}; // in the world; used without a target object

    /// Screen pixels.
    Vec2 GetTargetPosition(const Camera* camera) const { return Aim().ScreenPoint(camera, {}); }
    TutorialAim Aim() const { return {TargetGO, TargetPosition}; }
};

/// Points at one target, or travels between the targets of its group.
class ArrowPresenter : public Component {
public:
    struct Parts {
        Node& Arrow; // moved and scaled inside the presenter, which stands at the target
        std::vector<Handle<Image>> Sprites;
    };

    ArrowPresenter(Node& node, Parts parts, const Camera* camera)
        : Component(node), _parts(std::move(parts)), _camera(camera) {}

    /// `scale` is the arrow's size factor; each pointer's pixels are reference pixels of the overlay.
    void ShowArrow(std::vector<ShownPointer> configs, std::string animationId, float scale);
    /// Puts the shown arrow back on its targets as the screen now shows them, and begins its round there again.
    void Place();
    /// Ends 0.15 s later, on the clock, since a scene switch may kill the fade.
    Task<> HideArrow();

protected:
    void OnUpdate(float) override;
    void OnDestroy() override;

private:
    void PlaceAt(const ShownPointer& pointer);
    Sequence Poke(const Sequence& sequence, float offset, float back, float scale, float squash) const;

    Parts _parts;
    const Camera* _camera;
    std::vector<ShownPointer> _config;
    bool _hideInProcess = false;
    std::string _animId; // the loop's
    float _scale = 1.0f;
};

/// Shows an arrow some time after a tutorial has ended, and takes it away at the next press or when what it points at
/// is gone.
class AutohideArrowPresenter : public Component {
public:
    using Component::Component;

    void SetCheckObject(Node& object);
    /// Nothing is called once the presenter is gone.
    void StartCountDown(float seconds, std::function<void(AutohideArrowPresenter&)> onShow,
                        std::function<void(AutohideArrowPresenter&)> remove);

protected:
    void OnUpdate(float) override;

private:
    Task<> CountDown(float seconds, std::function<void(AutohideArrowPresenter&)> onShow,
                     std::function<void(AutohideArrowPresenter&)> remove);

    std::function<void(AutohideArrowPresenter&)> _destroyAction;
    bool _destroyRequested = false;
    Handle<Node> _gameObjectToCheck;
    bool _needCheckGameobject = false;
};

/// A line drawn with the hand.
class PointLine : public Component {
public:
    PointLine(Node& node, Image& image);

    Image& GetImage() const { return _image; }
    /// Stretches the line from its place towards `to`, in its parent's units.
    Sequence Move(Vec2 to, float duration);

private:
    Image& _image;
    Vec2 _startSize;
};

/// A hand that taps twice at its target, over and over; or, shown as a drag, presses at one target, carries it over to
/// another and lets go there.
class HandPresenter : public Component {
public:
    struct Parts {
        PointLine& TutorPointLine;
        Node& HandContainer; // placed at the target and turned
        Node& Hand;          // its pivot is the fingertip
        Image& HandImage;
    };

    HandPresenter(Node& node, Parts parts, const Camera* camera) : Component(node), _parts(parts), _camera(camera) {}

    void Init();
    /// At a point of the screen; the offsets are reference pixels. Shown again, the hand moves there and begins its
    /// gesture anew, without fading in once more.
    void ShowHand(Vec2 screenPosition, float rotation, float offset, Vec2 pointerOffset, float scale, bool mirror);
    /// From one point of the screen to another, with the look of `ShowHand`.
    void ShowDrag(Vec2 from, Vec2 to, float rotation, float offset, Vec2 pointerOffset, float scale, bool mirror);
    /// Ends 0.3 s later.
    Task<> HideHand();
    void SetFollowTo(Node& object) { _followTo = object; }

protected:
    void OnUpdate(float) override;
    void OnDestroy() override;

private:
    static constexpr const char* _handAnimationID = "tutorialHandAnimation";

    /// Places the hand, fades it in and makes the sequence of its gesture, empty, for the caller to fill and loop.
    Sequence Place(Vec2 screenPosition, float rotation, float offset, Vec2 pointerOffset, float scale, bool mirror);

    Parts _parts;
    const Camera* _camera;
    std::string _uniqueId;
    Handle<Node> _followTo;
    Vec2 _offset{0.0f};
    bool _shown = false;
};

/// A speech bubble with a text and no character.
class BubblePresenterWithoutCharacter : public BaseUIController {
public:
    struct Parts {
        TextLabel& Text;
        CanvasGroup& TextField; // the body
        std::vector<Handle<Node>> Graphics;
        TextStyle OnlyTextAsset;
        Color OnlyTextColor;
        Node* Tail = nullptr; // turned towards the target
    };

    BubblePresenterWithoutCharacter(Node& node, Parts parts, const LocaleController& locale)
        : BaseUIController(node), _parts(std::move(parts)), _localeController(locale) {}

    /// `position` is in the overlay's reference pixels from its middle with `useAnchors`, else a point of the screen;
    /// `target`, what the tail points at, is always in the overlay's reference pixels; without one there is no tail. A
    /// term that is not known is shown as it is.
    void ShowBubble(Vec3 position, const std::string& text, bool useAnchors, bool onlyText, float onlyTextWidth,
                    std::optional<Vec2> target);
    /// Moves the shown bubble, and turns its tail, as `ShowBubble` places them.
    void Place(Vec3 position, bool useAnchors, std::optional<Vec2> target);
    /// Ends 0.2 s later.
    Task<> HideBubble();
    Task<> Hide() override { return HideBubble(); }
    bool BubbleShown() const { return _bubbleShown; }

protected:
    void PrepareLinks() override;

private:
    Parts _parts;
    const LocaleController& _localeController;
    std::string _seqId = "BubbleSeq";
    bool _bubbleShown = false;
    bool _onlyText = false;
};

/// Waits for a pointer's or bubble's own hide, then destroys it, unless something destroyed it meanwhile.
template <class Presenter>
Task<> HideThenDestroy(Handle<Presenter> presenter, Task<> (Presenter::*hide)()) {
    co_await ((*presenter).*hide)();
    if (presenter)
        presenter->GetNode().Destroy();
}

} // namespace Ember

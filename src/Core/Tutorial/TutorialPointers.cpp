/*
 * Shows tutorial arrows, a hand and a speech bubble through tween sequences and takes them away
 * again. A presenter's sequence runs under an id made unique by a Guid, through which a new show
 * or a hide ends it. Targets are resolved to screen pixels, with reference-pixel offsets
 * multiplied by the canvas scale. For an arrow with one target and for the tapping hand, an outer
 * node stands at the target and the sequence moves an inner one, so following a moving element
 * does not disturb the gesture.
 */
#include "Core/Tutorial/TutorialPointers.h"

#include "Core/Locale/LocaleController.h"
#include "Core/Tutorial/TutorialHoles.h"
#include "Engine/Base/Guid.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiTweens.h"

#include <algorithm>

namespace Ember {
namespace {

constexpr float ArrowFadeIn = 0.3f, ArrowFadeOut = 0.15f;
constexpr float ArrowRetreat = 150.0f;
constexpr float HandFadeIn = 0.2f, HandFadeOut = 0.3f;
constexpr float HandSwing = 20.0f;
constexpr float DragTime = 0.9f; // seconds from one target to the other
constexpr float BubbleHide = 0.2f;
constexpr float BubbleCorner = 32.0f, BubbleTailDrop = 18.0f; // reference pixels of the bubble's plate
constexpr float BubbleTailLean = 40.0f;                       // degrees

Vec3 Turned(float degrees) {
    return {0.0f, 0.0f, degrees};
}

/// Where the pivot of a node under the overlay must stand, in its own anchored terms, to lie on a screen point.
Vec2 AnchoredAt(const Node& node, Vec2 screen) {
    return RectOf(const_cast<Node&>(node)).AnchoredPositionAt(screen);
}

} // namespace

// A gone element falls through to the place. An aim made by ShownPointer has a place even when it
// points at an element, so ArrowPresenter::Place tests IsLost before it asks for a point.
Vec2 TutorialAim::ScreenPoint(const Camera* camera, Vec2 screen) const {
    if (Element)
        return ScreenPointOf(*Element, camera);
    if (Place)
        return camera ? Vec2(camera->WorldToScreen(*Place)) : Vec2(*Place);
    return screen * 0.5f;
}

void ArrowPresenter::ShowArrow(std::vector<ShownPointer> configs, std::string animationId, float scale) {
    if (configs.empty())
        return;
    _config = std::move(configs);
    _scale = scale;
    GetNode().SetActive(true);
    _animId = animationId + Guid::New().ToString();
    Place();
    // The fades have no _animId, so Place can kill and rebuild the loop without cutting them
    // short.
    for (const Handle<Image>& sprite : _parts.Sprites) {
        if (!sprite)
            continue;
        sprite->Tint.A = 0.0f;
        TweenFade(*sprite, 1.0f, ArrowFadeIn);
    }
}

// Leaves a running loop as it is once hiding has begun or when one target of the group is gone.
// The targets of a group are read as the loop is built, so if they move this has to be called
// again.
void ArrowPresenter::Place() {
    if (_config.empty() || _hideInProcess ||
        std::ranges::any_of(_config, [](const ShownPointer& pointer) { return pointer.Aim().IsLost(); }))
        return;
    Tweens& tweens = Tweens::Of(*this);
    tweens.Kill(_animId);
    const float scale = _scale;
    const PointerConfig& first = _config.front().Config;
    Node& arrow = _parts.Arrow;
    // Where the arrow waits before a poke. With one target, offset 20 and additional distance 10
    // give y = -180, which is also where Poke ends, so the loop repeats without a jump.
    const auto rest = [](const PointerConfig& config, float extra) {
        return Vec3(0.0f, -static_cast<float>(config.offset) - extra - ArrowRetreat, 0.0f);
    };
    arrow.SetLocalScale(scale);
    arrow.SetLocalPosition(rest(first, static_cast<float>(first.additionalMovementDistance)));
    GetNode().SetLocalRotation(FromEulerDegrees(Turned(static_cast<float>(first.rotation))));
    GetNode().SetLocalPosition(Vec3(0.0f)); // where a round between several targets may have left it
    PlaceAt(_config.front());

    Sequence loop = tweens.NewSequence(GetNode());
    if (_config.size() == 1) {
        Poke(loop, static_cast<float>(first.offset),
             static_cast<float>(first.offset + first.additionalMovementDistance) + ArrowRetreat, scale,
             0.1f * static_cast<float>(first.additionalScaleFactor));
    } else {
        // Read after PlaceAt, so it is the first pointer's place. The jumps are displacements from
        // it: the way back to the first pointer comes out as zero, which closes the round.
        const Vec2 home = RectOf(GetNode()).AnchoredPosition;
        // Counts from 1 and wraps, so three pointers are visited as 1, 2, 0, with 1.5 s of poking
        // and 0.5 s of travel per step.
        for (std::size_t step = 1; step <= _config.size(); ++step) {
            const ShownPointer& next = _config[step % _config.size()];
            const float offset = static_cast<float>(next.Config.offset);
            Poke(loop, offset, offset + ArrowRetreat, scale, 0.1f);
            const Vec2 place = AnchoredAt(GetNode(), next.GetTargetPosition(_camera) +
                                                         Vec2(next.Config.pointerOffset) * CanvasScaleOf(GetNode()));
            loop.Append(TweenLocalJump(GetNode(), Vec3(place - home, 0.0f), 20.0f, 1, 0.5f));
            loop.Join(TweenLocalRotate(GetNode(), Turned(static_cast<float>(next.Config.rotation)), 0.5f));
        }
    }
    loop.SetLoops(LoopForever);
    loop.SetAutoKill(false);
    loop.SetId(_animId);
}

// Appends 1.5 s: 0.5 s in, 0.25 s of squash and 0.25 s back, 0.5 s out. `squash` is an amount, not
// a factor: scale 2 and squash 0.1 give 2.1 wide and 1.9 high.
Sequence ArrowPresenter::Poke(const Sequence& sequence, float offset, float back, float scale, float squash) const {
    Node& arrow = _parts.Arrow;
    sequence.Append(TweenLocalMove(arrow, {0.0f, -offset, 0.0f}, 0.5f).SetEase(Ease::InSine));
    sequence.Append(TweenScale(arrow, Vec3(scale + squash, scale - squash, scale), 0.25f)
                        .SetEase(Ease::OutSine)
                        .SetLoops(2, LoopType::Yoyo));
    sequence.Append(TweenLocalMove(arrow, {0.0f, -back, 0.0f}, 0.5f).SetEase(Ease::OutSine));
    return sequence;
}

void ArrowPresenter::PlaceAt(const ShownPointer& pointer) {
    RectTransform& rect = RectOf(GetNode());
    rect.SetScreenPosition(pointer.GetTargetPosition(_camera) +
                           Vec2(pointer.Config.pointerOffset) * CanvasScaleOf(GetNode()));
}

Task<> ArrowPresenter::HideArrow() {
    // Stays set, so neither Place nor OnUpdate moves the arrow from here on.
    _hideInProcess = true;
    Tweens::Of(*this).Kill(_animId);
    for (const Handle<Image>& sprite : _parts.Sprites) {
        if (sprite)
            TweenFade(*sprite, 0.0f, ArrowFadeOut).SetEase(Ease::Linear);
    }
    co_await GetScheduler().Delay(ArrowFadeOut);
    if (!_config.empty())
        PlaceAt(_config.front());
    GetNode().SetLocalPosition(Vec3(0.0f));
    _parts.Arrow.SetLocalPosition(Vec3(0.0f));
}

// Follows a single live element by moving the presenter. A group is left out because its loop
// moves the presenter itself.
void ArrowPresenter::OnUpdate(float) {
    if (!_hideInProcess && _config.size() == 1 && _config.front().TargetGO)
        PlaceAt(_config.front());
}

void ArrowPresenter::OnDestroy() {
    if (!_animId.empty())
        Tweens::Of(*this).Kill(_animId);
}

void AutohideArrowPresenter::SetCheckObject(Node& object) {
    _gameObjectToCheck = object;
    // An empty handle alone could not tell an object that is gone from one that was not set.
    _needCheckGameobject = true;
}

void AutohideArrowPresenter::StartCountDown(float seconds, std::function<void(AutohideArrowPresenter&)> onShow,
                                            std::function<void(AutohideArrowPresenter&)> remove) {
    Tasks().Run(CountDown(seconds, std::move(onShow), std::move(remove)));
}

// Takes the callbacks by value so that they live in the coroutine across the delay. `onShow` runs
// before the node is made active.
Task<> AutohideArrowPresenter::CountDown(float seconds, std::function<void(AutohideArrowPresenter&)> onShow,
                                         std::function<void(AutohideArrowPresenter&)> remove) {
    co_await GetScheduler().Delay(seconds);
    if (onShow)
        onShow(*this);
    // Until this is set, or if `remove` is empty, OnUpdate destroys the node itself.
    _destroyAction = std::move(remove);
    GetNode().SetActive(true);
}

void AutohideArrowPresenter::OnUpdate(float) {
    const bool targetGone = _needCheckGameobject && !_gameObjectToCheck;
    const bool pressed = GetWorld().System<Input>().WasFingerPressed();
    if (_destroyRequested || !(targetGone || pressed))
        return;
    // Set before the action runs: the action may take several frames to remove the arrow and must
    // not be started again meanwhile.
    _destroyRequested = true;
    if (_destroyAction)
        _destroyAction(*this);
    else
        GetNode().Destroy();
}

PointLine::PointLine(Node& node, Image& image) : Component(node), _image(image), _startSize(RectOf(node).Size()) {}

// `along` is half the way. From (0, 0) to (0, 100) the line turns to 90 degrees, slides to (0, 50)
// and goes to a width of 8 * 50 = 400.
Sequence PointLine::Move(Vec2 to, float duration) {
    RectTransform& rect = RectOf(GetNode());
    const Vec2 middle = (rect.AnchoredPosition + to) * 0.5f;
    const Vec2 along = to - middle;
    GetNode().SetLocalRotation(FromEulerDegrees(Turned(glm::degrees(std::atan2(along.y, along.x)))));
    rect.SizeDelta = _startSize;
    Sequence sequence = Tweens::Of(*this).NewSequence(GetNode());
    sequence.Append(TweenSizeDelta(rect, {8.0f * glm::length(along), _startSize.y}, duration));
    sequence.Join(TweenAnchoredPosition(rect, middle, duration));
    return sequence;
}

// Has to run before the hand is shown: OnDestroy does not kill a loop whose id is empty.
void HandPresenter::Init() {
    _uniqueId = fmt::format("{}_{}", _handAnimationID, Guid::New().ToString());
}

// The container takes the place and the rotation, the hand inside it the scale, offset and swing,
// so `rotation` also turns the direction of `offset`.
Sequence HandPresenter::Place(Vec2 screenPosition, float rotation, float offset, Vec2 pointerOffset, float scale,
                              bool mirror) {
    _parts.HandContainer.SetActive(true);
    Tweens& tweens = Tweens::Of(*this);
    tweens.Kill(_uniqueId);

    const float m = mirror ? -1.0f : 1.0f;
    Node& hand = _parts.Hand;
    RectTransform& handRect = RectOf(hand);
    hand.SetLocalScale(Vec3(m * scale, scale, scale));
    handRect.AnchoredPosition = {m * HandSwing, -offset};
    hand.SetLocalRotation(glm::identity<Quat>());

    _parts.HandContainer.SetLocalRotation(FromEulerDegrees(Turned(rotation)));
    _offset = pointerOffset;
    RectOf(_parts.HandContainer).SetScreenPosition(screenPosition + pointerOffset * CanvasScaleOf(GetNode()));

    if (!std::exchange(_shown, true)) {
        _parts.HandImage.Tint.A = 0.0f;
        TweenFade(_parts.HandImage, 1.0f, HandFadeIn);
    } else {
        // A drag that was cut off may have left the hand faded out.
        tweens.Kill(_parts.HandImage);
        _parts.HandImage.Tint.A = 1.0f;
    }

    Sequence loop = tweens.NewSequence(hand);
    loop.SetId(_uniqueId);
    return loop;
}

// One round lasts 2.2 s: 0.5 s still, two taps of 0.6 s, 0.5 s still. Yoyo runs the parts of a tap
// out and back, so the second tap starts from the pose that Place set.
void HandPresenter::ShowHand(Vec2 screenPosition, float rotation, float offset, Vec2 pointerOffset, float scale,
                             bool mirror) {
    const Sequence loop = Place(screenPosition, rotation, offset, pointerOffset, scale, mirror);
    const float m = mirror ? -1.0f : 1.0f;
    Node& hand = _parts.Hand;
    loop.AppendInterval(0.5f);
    for (int press = 0; press < 2; ++press) {
        loop.Append(TweenScale(hand, Vec3(m * 0.8f * scale, 0.8f * scale, 0.8f * scale), 0.3f)
                        .SetEase(Ease::InQuad)
                        .SetLoops(2, LoopType::Yoyo));
        loop.Join(TweenAnchoredPosition(RectOf(hand), {-m * HandSwing, -offset}, 0.3f)
                      .SetEase(Ease::InQuad)
                      .SetLoops(2, LoopType::Yoyo));
        loop.Join(TweenLocalRotate(hand, Turned(10.0f), 0.3f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo));
    }
    loop.AppendInterval(0.5f);
    loop.SetLoops(LoopForever);
}

// One round lasts 2.6 s. It moves the container, as OnUpdate does for a followed node, so a drag
// needs a hand that follows nothing. Both ends are fixed here and do not track their targets.
void HandPresenter::ShowDrag(Vec2 from, Vec2 to, float rotation, float offset, Vec2 pointerOffset, float scale,
                             bool mirror) {
    const Sequence loop = Place(from, rotation, offset, pointerOffset, scale, mirror);
    const float m = mirror ? -1.0f : 1.0f;
    Node& hand = _parts.Hand;
    RectTransform& carried = RectOf(_parts.HandContainer);
    const Vec2 start = carried.AnchoredPosition;
    const Vec2 end = AnchoredAt(_parts.HandContainer, to + pointerOffset * CanvasScaleOf(GetNode()));
    const Vec3 pressed(m * 0.8f * scale, 0.8f * scale, 0.8f * scale);
    // Press, carry, let go; then the hand leaves and comes back to where the drag begins.
    loop.AppendInterval(0.4f);
    loop.Append(TweenScale(hand, pressed, 0.25f).SetEase(Ease::OutQuad));
    loop.Append(TweenAnchoredPosition(carried, end, DragTime).SetEase(Ease::InOutSine));
    loop.Append(TweenScale(hand, Vec3(m * scale, scale, scale), 0.25f).SetEase(Ease::OutQuad));
    loop.AppendInterval(0.4f);
    loop.Append(TweenFade(_parts.HandImage, 0.0f, HandFadeIn));
    // Runs between the two fades, while the hand is transparent, so the jump back is not seen.
    loop.Append(TweenAnchoredPosition(carried, start, 0.0f));
    loop.Append(TweenFade(_parts.HandImage, 1.0f, HandFadeIn));
    loop.SetLoops(LoopForever);
}

Task<> HandPresenter::HideHand() {
    // The gesture ends first, since a drag fades the same image and would bring it back.
    Tweens::Of(*this).Kill(_uniqueId);
    TweenFade(_parts.HandImage, 0.0f, HandFadeOut);
    TweenFade(_parts.TutorPointLine.GetImage(), 0.0f, HandFadeOut);
    co_await GetScheduler().Delay(HandFadeOut);
}

void HandPresenter::OnUpdate(float) {
    if (_followTo)
        RectOf(_parts.HandContainer)
            .SetScreenPosition(ScreenPointOf(*_followTo, _camera) + _offset * CanvasScaleOf(GetNode()));
}

void HandPresenter::OnDestroy() {
    if (!_uniqueId.empty())
        Tweens::Of(*this).Kill(_uniqueId);
}

void BubblePresenterWithoutCharacter::PrepareLinks() {
    BaseUIController::PrepareLinks();
    _seqId += "_" + Guid::New().ToString();
}

void BubblePresenterWithoutCharacter::ShowBubble(Vec3 position, const std::string& text, bool useAnchors, bool onlyText,
                                                 float onlyTextWidth, std::optional<Vec2> target) {
    _bubbleShown = true;
    TextLabel& label = _parts.Text;
    label.SetText(_localeController.TryGetTranslation(text).value_or(text));
    label.Tint.A = 0.0f;
    GetNode().SetActive(true);

    RectTransform& rect = RectOf(GetNode());
    if (onlyText) {
        for (const Handle<Node>& graphic : _parts.Graphics) {
            if (graphic)
                graphic->SetActive(false);
        }
        label.EditStyle() = _parts.OnlyTextAsset;
        // The new colour brings its own alpha, so it is set to zero again for the fade below.
        label.Tint = _parts.OnlyTextColor.WithAlpha(0.0f);
        rect.SetSize(0, onlyTextWidth);
    }

    Tweens& tweens = Tweens::Of(*this);
    tweens.Kill(_seqId);
    Node& body = _parts.TextField.GetNode();
    body.SetLocalScale(Vec3(0.0f, 1.0f, 1.0f));
    _parts.TextField.Alpha = 0.0f;
    Sequence show = tweens.NewSequence(body);
    show.Append(TweenScale(body, Vec3(1.0f), 0.25f).SetEase(Ease::OutBack));
    show.Join(TweenFade(_parts.TextField, 1.0f, 0.15f));
    show.SetId(_seqId);
    // Not part of the sequence, so killing _seqId does not end it; at 0.5 s the text finishes
    // after the body.
    TweenFade(label, 1.0f, 0.5f);

    // Place reads this to keep the tail hidden, so it is set first.
    _onlyText = onlyText;
    Place(position, useAnchors, target);
}

void BubblePresenterWithoutCharacter::Place(Vec3 position, bool useAnchors, std::optional<Vec2> target) {
    RectTransform& rect = RectOf(GetNode());
    // With anchors only the height follows the target, and the template keeps the bubble's horizontal place; without,
    // the position is a point of the screen.
    if (useAnchors)
        rect.AnchoredPosition = {rect.AnchoredPosition.x, position.y};
    else
        rect.SetScreenPosition(Vec2(position));
    if (_parts.Tail) {
        // The tail points at the target, below the bubble or above it: it slides along the edge towards it as far as
        // the rounded corners allow and leans the rest of the way. A bubble over its target, or for none, needs none.
        const Vec2 from = rect.AnchoredPosition;
        // Without a target both differences are zero, and the test below hides the tail.
        const Vec2 to = target.value_or(from);
        const bool below = to.y <= from.y;
        _parts.Tail->SetActive(!_onlyText && std::abs(to.y - from.y) > rect.Size().y * 0.5f);
        RectTransform& tail = RectOf(*_parts.Tail);
        // A bubble 600 wide with a tail 40 wide gives (600 - 40) / 2 - 32 = 248. A narrow bubble
        // gives 0, which keeps the tail in the middle and the clamp's bounds in order.
        const float reach = std::max(0.0f, (rect.Size().x - tail.Size().x) * 0.5f - BubbleCorner);
        const float along = std::clamp(to.x - from.x, -reach, reach);
        // The height between the bubble's edge and the target, at least 1 so that the angle stays
        // below 90 degrees.
        const float beyond = std::max(1.0f, std::abs(to.y - from.y) - rect.Size().y * 0.5f);
        // With a reach of 248, a target 300 to the right and 100 beyond the edge leaves 52 to
        // lean: atan2(52, 100) is about 27 degrees.
        const float lean =
            std::clamp(glm::degrees(std::atan2(to.x - from.x - along, beyond)), -BubbleTailLean, BubbleTailLean);
        // Unturned, the tail points down, and a positive angle leans it to the right. For a target
        // above, 27 becomes 153, which points up and still to the right.
        _parts.Tail->SetLocalRotation(FromEulerDegrees(Turned(below ? lean : 180.0f - lean)));
        tail.AnchorMin = tail.AnchorMax = {0.5f, below ? 0.0f : 1.0f};
        tail.AnchoredPosition = {along, below ? -BubbleTailDrop : BubbleTailDrop};
    }
}

Task<> BubblePresenterWithoutCharacter::HideBubble() {
    _bubbleShown = false;
    Tweens& tweens = Tweens::Of(*this);
    tweens.Kill(_seqId);
    Node& body = _parts.TextField.GetNode();
    Sequence hide = tweens.NewSequence(body);
    hide.Append(TweenScale(body, Vec3(0.0f, 1.0f, 1.0f), BubbleHide).SetEase(Ease::InBack));
    // Starts at 0.1 s and takes 0.1 s, so it ends together with the 0.2 s scale and the wait
    // below.
    hide.Insert(0.1f, TweenFade(_parts.TextField, 0.0f, 0.1f));
    hide.SetId(_seqId);
    co_await GetScheduler().Delay(BubbleHide);
}

} // namespace Ember

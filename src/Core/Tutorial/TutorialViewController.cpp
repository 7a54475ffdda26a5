/*
 * Draws the tutorial overlay: a dimmed screen with holes over the highlighted targets, plus hands,
 * arrows, a bubble and a tap hint. Showing a highlight only collects its pointer settings;
 * ShowPointers later turns them into hands and arrows, so it has to be called after the
 * highlights. RefreshHoles rebuilds the black screen's list of holes from the live copies, and the
 * screen's tint is passed on to those holes. Hand and bubble are remembered with their aim, so
 * that a new screen size can place them again. Clearing hides pointers and bubble at once and
 * resets the rest now or after a delay.
 */
#include "Core/Tutorial/TutorialViewController.h"

#include "Core/Cameras/CameraManager.h"
#include "Core/Inputs/CustomInputModule.h"
#include "Core/Tutorial/TutorialElements.h"
#include "Core/View/StaysUnder.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiSystem.h"
#include "Engine/Ui/UiTweens.h"

#include <algorithm>

namespace Ember {
namespace {

constexpr float HandScale = 1.8f, ArrowScale = 1.5f;
constexpr float SoftMaskFadeDelay = 0.25f;
constexpr float HintFade = 1.5f;

template <class T>
void DropDead(std::vector<Handle<T>>& list) {
    std::erase_if(list, [](const Handle<T>& item) { return !item; });
}

} // namespace

TutorialViewController::TutorialViewController(Node& node, Parts parts, CameraManager* cameras, Canvas& mainCanvas,
                                               const EngineLogger& logger)
    : Component(node), _parts(std::move(parts)), _cameraManager(cameras), _mainCanvas(mainCanvas), _logger(logger) {}

void TutorialViewController::Init() {
    _parts.GeometryHole.MainCanvasTransform = _mainCanvas.GetNode();
    _parts.GeometryHole.WorldCamera = _cameraManager ? &_cameraManager->MainCamera() : nullptr;
    RefreshHoles();
}

const Camera* TutorialViewController::WorldCamera() const {
    return _cameraManager ? &_cameraManager->MainCamera() : nullptr;
}

float TutorialViewController::BlackScreenAlpha() const {
    return _parts.BlackScreen.Tint.A;
}

void TutorialViewController::ShowBlackScreen(float duration, float delayMilliseconds) {
    // Compares the target of the last fade, not the current alpha, so a repeated call during a
    // fade or its delay does not restart it. Consecutive dimmed steps therefore stay dark without
    // a new fade.
    if (std::abs(_blackScreenFade.Target - TUTORIAL_DEFAULT_ALPHA) < 0.05f)
        return;
    _blackScreenFade.Routine.Cancel();
    _blackScreenFade = {TUTORIAL_DEFAULT_ALPHA, {}};
    // The duration is in seconds but the delay comes in milliseconds: 310 waits 0.31 seconds.
    _blackScreenFade.Routine = FadeBlackScreen(TUTORIAL_DEFAULT_ALPHA, duration, delayMilliseconds / 1000.0f);
}

void TutorialViewController::HideBlackScreen(float duration) {
    if (std::abs(_blackScreenFade.Target) < 0.05f)
        return;
    _blackScreenFade.Routine.Cancel();
    _blackScreenFade = {0.0f, {}};
    _blackScreenFade.Routine = FadeBlackScreen(0.0f, duration, 0.0f);
}

Task<> TutorialViewController::FadeBlackScreen(float target, float duration, float delaySeconds) {
    co_await GetScheduler().Delay(delaySeconds);
    TutorialBlackScreen& image = _parts.BlackScreen;
    // Read after the delay, so the fade starts from the alpha of that moment. Going from 0.6 to 0
    // in 0.3 seconds, the tint stands at 0.6 - 0.6 * 1/3 = 0.4 after 0.1 seconds. A duration of 0
    // reaches the target on the first frame.
    const float start = image.Tint.A;
    float elapsed = 0.0f;
    for (bool done = false; !done;) {
        co_await GetScheduler().NextFrame();
        elapsed += GetScheduler().DeltaTime();
        done = elapsed >= duration;
        image.Tint.A = start + (target - start) * (duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f);
        UpdateSoftColors(image.Tint);
    }
}

void TutorialViewController::UpdateSoftColors(Color tint) {
    for (const Handle<TutorialGuiHole>& hole : _guiHoleCopies) {
        if (hole)
            hole->SetSoftColor(tint);
    }
    _parts.GeometryHole.SetSoftColor(tint);
}

// Stores the pointers without showing them. With a priority above 0 the newest goes to the front,
// so after targets A and B the list is B, A. ShowPointersAfter relies on this order for the
// direction of a drag.
void TutorialViewController::ConfigHighlight(const StepHighlight& highlight, Handle<Node> target, Vec3 position,
                                             int priority) {
    const auto collect = [&](const std::optional<PointerConfig>& config, std::vector<ShownPointer>& list) {
        if (!config)
            return;
        const ShownPointer pointer{*config, target, target ? Vec3(0.0f) : position};
        if (priority > 0)
            list.insert(list.begin(), pointer);
        else
            list.push_back(pointer);
    };
    collect(highlight.hand, _handConfig);
    collect(highlight.arrow, _arrowConfig);
}

// Returns false if there is no target, if it is destroyed during the delay or if afterDelayCheck
// fails. With disableBlackScreen the call succeeds right after collecting the pointers: there is
// no hole, no input marker and no watch on the target.
Task<bool> TutorialViewController::ShowGuiHighlight(Handle<Node> target, std::shared_ptr<const GuiHighlight> highlight,
                                                    float delay, std::function<bool()> afterDelayCheck) {
    if (!target) {
        _logger.LogError("GUI tutorial highlight target is null");
        co_return false;
    }
    ConfigHighlight(*highlight, target, Vec3(0.0f), 1);
    if (highlight->disableBlackScreen)
        co_return true;
    if (highlight->enableResetPos) {
        if (auto* handler = target->Find<TutorialPointerHandler>()) {
            handler->EnableResetable(true);
            _tutorialPointerHandlers.emplace_back(*handler);
        }
    }
    if (highlight->interactable)
        _guiTargets.emplace_back(target->Add<CustomInputObject>());
    // Registered before the delay, so OnUpdate notices a target that disappears while the
    // highlight is still waiting.
    if (highlight->checkTargetAlive)
        _activeGameObjects.push_back(target);
    if (delay > 0) {
        co_await GetScheduler().Delay(delay);
        if (afterDelayCheck && !afterDelayCheck())
            co_return false;
    }
    if (!target)
        co_return false;
    if (!highlight->disableVisualHighlight) {
        auto& hole = _parts.GuiHole.Instantiate(GetNode()).Get<TutorialGuiHole>();
        hole.MainCanvasTransform = _mainCanvas.GetNode();
        hole.WorldCamera = WorldCamera();
        hole.Clear();
        _guiHoleCopies.emplace_back(hole);
        RefreshHoles();
        switch (highlight->shape) {
        case HighlightShape::soft:
            hole.buildSoftHighlight(*target, *highlight);
            break;
        case HighlightShape::rect:
            hole.buildRectangleHighlight(*target, *highlight);
            break;
        case HighlightShape::none:
            hole.buildGUIHighlight(*target);
            break;
        }
        if (BlackScreenNotShown())
            hole.DoAlpha(0.0f, highlight->duration, SoftMaskFadeDelay);
        else
            hole.SetAlpha(0.0f);
        UpdateSoftColors(_parts.BlackScreen.Tint);
    }
    co_return true;
}

Task<> TutorialViewController::ShowGeometryHighlight(std::shared_ptr<const GeometryHighlight> highlight, Vec3 position,
                                                     float scale, float delay) {
    ConfigHighlight(*highlight, {}, highlight->position, 1);
    co_await GetScheduler().Delay(delay);
    if (highlight->disableBlackScreen)
        co_return;
    TutorialGeometryHole& hole = _parts.GeometryHole;
    hole.buildGeometryHightLight(*highlight, position, scale);
    if (BlackScreenNotShown())
        hole.DoAlpha(0.0f, highlight->duration, SoftMaskFadeDelay);
    else
        hole.SetAlpha(0.0f);
    UpdateSoftColors(_parts.BlackScreen.Tint);
}

void TutorialViewController::ShowPointers(float delay) {
    // Kept in a member so that HidePointers and ClearAtOnce can cancel pointers that are still
    // waiting.
    _showPointersCoroutine = ShowPointersAfter(delay);
}

Task<> TutorialViewController::ShowPointersAfter(float delay) {
    // The pointers appear together after the longest wait: a delay of 0.4 with a hand at 0.2 and
    // an arrow at 1.0 gives 1.0.
    float wait = delay;
    for (const auto* list : {&_handConfig, &_arrowConfig}) {
        for (const ShownPointer& pointer : *list)
            wait = std::max(wait, pointer.Config.delay);
    }
    co_await GetScheduler().Delay(wait);

    // Two hands of one group show a drag, from the target configured first to the one configured last.
    if (_handConfig.size() == 1)
        ShowHand(_handConfig.front(), nullptr);
    else if (_handConfig.size() == 2 && _handConfig.front().Config.group == _handConfig.back().Config.group)
        ShowHand(_handConfig.back(), &_handConfig.front());
    // Emptied in any case: two hands of different groups, or more than two hands, show nothing and
    // must not carry over.
    _handConfig.clear();

    // Groups are kept in order of first appearance, and each gets one presenter: arrows of groups
    // 1, 2, 1 make two presenters, the first with two arrows. The group number in the animation id
    // keeps them apart.
    std::vector<int> groups;
    for (const ShownPointer& arrow : _arrowConfig) {
        if (std::ranges::find(groups, arrow.Config.group) == groups.end())
            groups.push_back(arrow.Config.group);
    }
    for (const int group : groups) {
        std::vector<ShownPointer> members;
        std::ranges::copy_if(_arrowConfig, std::back_inserter(members),
                             [group](const ShownPointer& arrow) { return arrow.Config.group == group; });
        Node& copy = _parts.ArrowPresenter.Instantiate(_parts.ArrowParent);
        auto& presenter = copy.Get<ArrowPresenter>();
        _arrowPresenters.emplace_back(presenter);
        presenter.ShowArrow(std::move(members), fmt::format("{}_{}", ARROW_ANIMATION_ID, group), ArrowScale);
    }
    _arrowConfig.clear();
}

void TutorialViewController::ShowHand(const ShownPointer& hand, const ShownPointer* dragTo) {
    auto& presenter = _parts.HandPrefab.Instantiate(GetNode()).Get<HandPresenter>();
    _handPresenter = presenter;
    presenter.Init();
    // Stored as a copy, because the arguments point into _handConfig, which the caller clears
    // next, while PlaceShown needs them later.
    _shownHand.emplace(hand, dragTo ? std::optional(*dragTo) : std::nullopt);
    PlaceHand(presenter);
}

void TutorialViewController::PlaceShown() {
    for (const Handle<TutorialGuiHole>& hole : _guiHoleCopies) {
        if (hole)
            hole->KeepPlace();
    }
    _parts.GeometryHole.KeepPlace();
    // A piece whose element has gone stays where it stood.
    const auto handLost = [this] {
        const auto& [hand, dragTo] = *_shownHand;
        return hand.Aim().IsLost() || (dragTo && dragTo->Aim().IsLost());
    };
    if (_handPresenter && _shownHand && !handLost())
        PlaceHand(*_handPresenter);
    for (const Handle<ArrowPresenter>& arrow : _arrowPresenters) {
        if (arrow)
            arrow->Place();
    }
    if (_bubbleWithoutCharacter && _shownBubble && !_shownBubble->Aim.IsLost())
        PlaceBubble(*_bubbleWithoutCharacter);
}

// Computes the place from the stored config and not from the last place, so repeated calls do not
// add up. Needs _shownHand to be set. A config scale of 0.5 gives 1.8 * 0.5 = 0.9.
void TutorialViewController::PlaceHand(HandPresenter& presenter) const {
    const auto& [hand, dragTo] = *_shownHand;
    const PointerConfig& config = hand.Config;
    const Vec2 at = hand.GetTargetPosition(WorldCamera());
    const auto rotation = static_cast<float>(config.rotation), offset = static_cast<float>(config.offset);
    const float scale = HandScale * config.scale;
    if (dragTo)
        presenter.ShowDrag(at, dragTo->GetTargetPosition(WorldCamera()), rotation, offset, Vec2(config.pointerOffset),
                           scale, config.mirror);
    else
        presenter.ShowHand(at, rotation, offset, Vec2(config.pointerOffset), scale, config.mirror);
}

void TutorialViewController::ShowBubbleWithoutCharacter(const TutorialAim& aim, Vec2 offset, const std::string& text,
                                                        bool useAnchors, bool onlyText, float onlyTextWidth,
                                                        bool tail) {
    // The old bubble leaves in the background while the new one is created. Its handle is emptied
    // first, so that PlaceShown moves only the new bubble.
    if (const Handle<BubblePresenterWithoutCharacter> old = std::exchange(_bubbleWithoutCharacter, {}))
        _hides.Run(HideThenDestroy(old, &BubblePresenterWithoutCharacter::HideBubble));
    auto& bubble =
        _parts.BubbleWithoutCharacterPrefab.Instantiate(_parts.UiElementParent).Get<BubblePresenterWithoutCharacter>();
    _bubbleWithoutCharacter = bubble;
    _shownBubble = ShownBubble{aim, offset, useAnchors, tail};
    const auto [at, tailTo] = BubblePlace();
    bubble.ShowBubble(at, text, useAnchors, onlyText, onlyTextWidth, tailTo);
    PlaceHintByBubble();
}

void TutorialViewController::PlaceHintByBubble() {
    // Read with the bubble, and so kept beside it, clear of what the screen shows around them.
    if (auto* place = _parts.TapToContinue.GetNode().Find<StaysUnder>()) {
        Node* body = _bubbleWithoutCharacter ? _bubbleWithoutCharacter->GetNode().FindChild("Body") : nullptr;
        place->Follow(body, body ? body->FindChild("Tail") : nullptr);
    }
}

void TutorialViewController::PlaceBubble(BubblePresenterWithoutCharacter& bubble) const {
    const auto [at, tailTo] = BubblePlace();
    bubble.Place(at, _shownBubble->UseAnchors, tailTo);
}

// Needs _shownBubble to be set. With useAnchors the place is in the overlay's local units,
// otherwise in screen units; the tail's end is local in both cases. Without anchors, a target at
// (400, 300) and an offset of (0, 50) give (400, 350).
std::pair<Vec3, std::optional<Vec2>> TutorialViewController::BubblePlace() const {
    const auto& [aim, offset, useAnchors, tail] = *_shownBubble;
    const Vec2 screen = aim.ScreenPoint(WorldCamera(), GetWorld().System<Screen>().Size);
    const Vec2 target = RectOf(GetNode()).ScreenToLocal(screen);
    return {Vec3((useAnchors ? target : screen) + offset, 0.0f), tail ? std::optional(target) : std::nullopt};
}

void TutorialViewController::ShowTapToContinue() {
    CanvasGroup& hint = _parts.TapToContinue;
    PlaceHintByBubble();
    hint.GetNode().SetActive(true);
    // A fade still running from an earlier call would compete with the new one. After InnerClear
    // the alpha is 0, so the hint then fades in from nothing.
    Tweens::Of(hint).Kill(hint);
    TweenFade(hint, 1.0f, HintFade);
}

void TutorialViewController::ShowGameObjectInTutorial(const NodeTemplate& sample) {
    sample.Instantiate(_parts.InstantiatedGOParent.GetNode());
}

Task<> TutorialViewController::HideArrow() {
    std::vector<Task<>> hides;
    // The exchange empties the list first, so PlaceShown and a second call do not touch arrows
    // that are already leaving. Sharing through _hides lets callers drop the returned task, as
    // InnerClearWithoutDelay does.
    for (const Handle<ArrowPresenter>& presenter : std::exchange(_arrowPresenters, {})) {
        if (presenter)
            hides.push_back(_hides.Share(HideThenDestroy(presenter, &ArrowPresenter::HideArrow)));
    }
    return WhenAll(std::move(hides));
}

Task<> TutorialViewController::HideHand() {
    const Handle<HandPresenter> hand = std::exchange(_handPresenter, {});
    if (!hand)
        return {};
    return _hides.Share(HideThenDestroy(hand, &HandPresenter::HideHand));
}

Task<> TutorialViewController::HideBubble() {
    const Handle<BubblePresenterWithoutCharacter> bubble = std::exchange(_bubbleWithoutCharacter, {});
    if (!bubble)
        return {};
    return _hides.Share(HideThenDestroy(bubble, &BubblePresenterWithoutCharacter::HideBubble));
}

// The pointers and the bubble start hiding at once even with a delay; holes, tap callback, markers
// and hint wait for it. A pending delayed clear is cancelled, or it would later wipe what the next
// step has put up. The dimming is left alone.
void TutorialViewController::Clear(float delay) {
    InnerClearWithoutDelay();
    _clearCoroutine.Cancel();
    _clearCoroutine = {};
    if (delay > 0)
        _clearCoroutine = ClearAfter(delay);
    else
        InnerClear();
}

void TutorialViewController::ClearAtOnce() {
    // Pointers still waiting are cancelled, or they would appear on the cleared overlay. The shown
    // pieces are then destroyed and their handles emptied, so the Hide calls inside Clear find
    // nothing to animate.
    _showPointersCoroutine.Cancel();
    for (const Handle<ArrowPresenter>& arrow : std::exchange(_arrowPresenters, {})) {
        if (arrow)
            arrow->GetNode().Destroy();
    }
    if (const Handle<HandPresenter> hand = std::exchange(_handPresenter, {}))
        hand->GetNode().Destroy();
    if (const Handle<BubblePresenterWithoutCharacter> bubble = std::exchange(_bubbleWithoutCharacter, {}))
        bubble->GetNode().Destroy();
    _blackScreenFade.Routine.Cancel();
    // The target is reset together with the alpha, since ShowBlackScreen would otherwise take the
    // screen for dimmed and do nothing.
    _blackScreenFade = {0.0f, {}};
    _parts.BlackScreen.Tint.A = 0.0f;
    UpdateSoftColors(_parts.BlackScreen.Tint);
    Clear(0.0f);
}

Task<> TutorialViewController::ClearAfter(float seconds) {
    co_await GetScheduler().Delay(seconds);
    InnerClear();
}

void TutorialViewController::InnerClearWithoutDelay() {
    static_cast<void>(HideArrow());
    static_cast<void>(HideHand());
    static_cast<void>(HideBubble());
    // Pointers collected but not yet shown would otherwise appear with those of the next step. The
    // watch list is emptied too, because targets may disappear freely once their step is over.
    _handConfig.clear();
    _arrowConfig.clear();
    _activeGameObjects.clear();
}

void TutorialViewController::InnerClear() {
    for (const Handle<TutorialGuiHole>& hole : std::exchange(_guiHoleCopies, {})) {
        if (hole)
            hole->GetNode().Destroy();
    }
    _parts.GeometryHole.Clear();
    RefreshHoles();
    _softCallback = nullptr;
    for (const Handle<CustomInputObject>& marker : std::exchange(_guiTargets, {})) {
        if (marker)
            marker->Destroy();
    }
    for (const Handle<TutorialPointerHandler>& handler : std::exchange(_tutorialPointerHandlers, {})) {
        if (handler)
            handler->EnableResetable(false);
    }
    _parts.TapToContinue.Alpha = 0.0f;
    _parts.TapToContinue.GetNode().SetActive(false);
    // Has to run before DestroyChildren: the moved objects were put under InstantiatedGOParent and
    // would be destroyed with its children. They go back to the main canvas, whatever their parent
    // was before.
    for (const Handle<Node>& object : std::exchange(_objectsFromUiCanvas, {})) {
        if (object)
            object->SetParent(_mainCanvas.GetNode());
    }
    _parts.InstantiatedGOParent.GetNode().DestroyChildren();
}

void TutorialViewController::RefreshHoles() {
    DropDead(_guiHoleCopies);
    std::vector<Handle<TutorialBaseHole>>& holes = _parts.BlackScreen.Holes;
    holes.assign(_guiHoleCopies.begin(), _guiHoleCopies.end());
    holes.emplace_back(_parts.GeometryHole);
}

void TutorialViewController::MoveToTutorialCanvas(Node& object) {
    object.SetParent(_parts.InstantiatedGOParent.GetNode());
    _objectsFromUiCanvas.emplace_back(object);
    if (auto* target = object.Find<ITutorialWindowTarget>()) {
        if (Node* element = target->GetTutorialElement(""))
            element->Add<CustomInputObject>();
    }
}

void TutorialViewController::HidePointers() {
    // Cancelled first, since a waiting ShowPointersAfter would bring pointers back after the hide.
    _showPointersCoroutine.Cancel();
    static_cast<void>(HideArrow());
    static_cast<void>(HideHand());
    _arrowConfig.clear();
}

std::vector<Node*> TutorialViewController::HighlightedTargets() const {
    std::vector<Node*> targets;
    for (const Handle<CustomInputObject>& marker : _guiTargets) {
        if (marker)
            targets.push_back(&marker->GetNode());
    }
    return targets;
}

void TutorialViewController::OnEnable() {
    // Taps reach the callback only while the component is enabled; whether a tap counts is decided
    // by the callback itself.
    _taps = GetWorld().System<Input>().FingerTap.Subscribe([this](const Finger&) {
        // A copy, since the callback may clear itself.
        if (const std::function<void()> callback = _softCallback)
            callback();
    });
}

void TutorialViewController::OnDisable() {
    _taps.Reset();
}

// The pieces stand in the overlay's units, whose place on the screen changes with the screen's size, and their targets
// move with the layouts: a resized window settles the layouts for its new size and puts every piece back on its
// targets before the frame is drawn.
void TutorialViewController::OnLateUpdate(float) {
    const Vec2 screen = GetWorld().System<Screen>().Size;
    // The exchange stores the new size and returns the old one, so the work below runs only on a
    // frame in which the size has changed.
    if (std::exchange(_screenSize, screen) == screen)
        return;
    if (!_handPresenter && !_bubbleWithoutCharacter && _arrowPresenters.empty() && _guiHoleCopies.empty())
        return;
    // Targets must stand in their final places before they are read, or the pieces would be put
    // where the targets were before the resize.
    GetWorld().System<UiSystem>().SettleLayouts();
    PlaceShown();
}

void TutorialViewController::OnUpdate(float) {
    if (!_cameraManager || _activeGameObjects.empty())
        return;
    // One lost target is enough: destroyed, doomed or inactive in the hierarchy.
    const bool anyGone = std::ranges::any_of(_activeGameObjects, [](const Handle<Node>& target) {
        return !target || target->IsDoomed() || !target->IsActiveInHierarchy();
    });
    if (!anyGone)
        return;
    _logger.Log("Immediate stop tutorial");
    // Emptied before the signal, so that the same loss does not raise it again on the next frame.
    _activeGameObjects.clear();
    ImmediateStopTutorial.Raise();
}

} // namespace Ember

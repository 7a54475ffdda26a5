/*
 * Assembles the node trees of the tutorial's overlay, hand, arrow and speech bubble, and hands
 * back references to the parts that their presenters drive. BuildTutorial makes the layers and
 * moves the piece templates it is given into its result, without making any copies of them itself.
 * The nodes hang under the given root, so the returned references last only as long as that root's
 * tree. Several pieces start out of sight, by zero alpha or as inactive nodes, and stay so until
 * something shows them.
 */
#include "Templates/Tutorial/TutorialTemplates.h"

#include "Core/View/SafeAreaComponent.h"
#include "Core/View/StaysUnder.h"
#include "Templates/Battle/HudTemplates.h"
#include "Templates/Kit.h"

namespace Ember {
namespace {

constexpr float HandSize = 100.0f;
constexpr float ArrowSize = 100.0f;
constexpr Vec2 BubbleSize{860.0f, 190.0f};
// Used as the hand's pivot, in fractions of its rect: at a HandSize of 100 the point is 40 from
// the left and 94 from the bottom.
const Vec2 Fingertip{0.4f, 0.94f}; // of the hand's sprite

// Changing the orders so that the overlay falls to the safe area's top order, or the pointers
// reach the popups, fails the build here.
static_assert(TutorialOrder::Overlay > SafeAreaComponent::TopOrder && TutorialOrder::Pointers < HudOrder::Popup);

} // namespace

TutorialViewController::Parts BuildTutorial(Node& root, const Kit& kit, TutorialPieces pieces) {
    Canvas& canvas = root.Add<Canvas>(TutorialOrder::Overlay);
    canvas.TakesPointers = false;

    // Not a pointer target: presses reach the game, where the input gate decides.
    auto& blackScreen = AddRect(root, "BlackScreen").Add<TutorialBlackScreen>();
    // Already in the dimming colour but fully transparent, so only the alpha has to change to
    // darken the screen.
    blackScreen.Tint = Theme::Dim.WithAlpha(0.0f);

    Node& geometry = AddRect(root, "GeometryHole");
    // The mask goes onto the same node first, because the hole is constructed over it.
    auto& geometryHole = geometry.Add<TutorialGeometryHole>(geometry.Add<TutorialSoftMask>(SoftMaskSprites()));

    Node& front = AddRect(root, "Front");
    // Lifts the objects, arrows, bubbles and hint together, leaving an order free between them and
    // the dimming for what a step lifts.
    front.Add<OrderOverride>(TutorialOrder::Pointers);
    Node& objects = AddRect(front, "Objects");
    CanvasGroup& objectsGroup = objects.Add<CanvasGroup>();
    Node& arrows = AddRect(front, "Arrows");
    Node& bubbles = AddRect(front, "Bubbles");

    Node& hint = AddRect(front, "TapToContinue", Placement::At(Anchor::Bottom, {0, 640}, {900, 90}));
    hint.Add<StaysUnder>();
    // The hint is hidden twice, by this alpha of 0 and by the inactive node below, so showing it
    // takes both activating the node and raising the alpha.
    CanvasGroup& hintGroup = hint.Add<CanvasGroup>(0.0f);
    kit.AddLabel(hint, "Text", "tutorial_tap_to_continue", Theme::Heading().Sized(46), Placement::Fill());
    hint.SetActive(false);

    // The values are matched to the fields by position. `bubbles` and `arrows` have the same type,
    // so the compiler would not notice them swapped.
    return {bubbles,
            hintGroup,
            objectsGroup,
            std::move(pieces.Hand),
            std::move(pieces.Arrow),
            arrows,
            blackScreen,
            std::move(pieces.Bubble),
            std::move(pieces.GuiHole),
            geometryHole};
}

HandPresenter::Parts BuildHand(Node& root, const Kit& kit) {
    RectOf(root).Place(Placement::Fill());
    Image& line = kit.AddImage(root, "PointLine", "pill", Placement::Centered({16, 8}), Theme::Cream.WithAlpha(0.0f));
    auto& pointLine = line.GetNode().Add<PointLine>(line);
    // The container has no size, and the hand's fingertip pivot sits on it without an offset, so
    // moving the container moves the fingertip to that point.
    Node& container = AddRect(root, "HandContainer", Placement::Centered(Vec2(0.0f)));
    Node& hand = AddRect(container, "Hand", {Vec2(0.5f), Vec2(0.5f), Fingertip, {}, Vec2(HandSize)});
    Image& image = kit.AddIcon(hand, "HandImage", "icon_hand");
    return {pointLine, container, hand, image};
}

ArrowPresenter::Parts BuildArrow(Node& root, const Kit& kit) {
    RectOf(root).Place(Placement::Centered(Vec2(0.0f)));
    // The arrow's tip is its origin, and it points at the presenter's, which stands on the target.
    Node& arrow = AddRect(root, "Arrow", {Vec2(0.5f), Vec2(0.5f), Anchor::Top, {}, Vec2(ArrowSize)});
    Image& glow =
        kit.AddImage(arrow, "Glow", "fx_glow", Placement::Fill(Insets::All(-40)), Theme::Highlight.WithAlpha(0.55f));
    Image& image = kit.AddIcon(arrow, "ArrowImage", "icon_arrow");
    // The sprite points down. Half a turn brings its tip to the top of the rect, where the arrow's
    // pivot is.
    image.GetNode().SetLocalRotation(FromEulerDegrees({0.0f, 0.0f, 180.0f}));
    root.SetActive(false);
    return {arrow, {glow, image}};
}

ArrowContainerLook BuildArrowContainer(Node& root, const Kit& kit) {
    root.Add<Canvas>(TutorialOrder::Pointers).TakesPointers = false;
    Node& presenter = AddRect(root, "Pointer");
    // BuildArrow leaves "Pointer" inactive, so this canvas shows nothing until that node is
    // activated through the returned reference.
    return {presenter, BuildArrow(presenter, kit)};
}

BubblePresenterWithoutCharacter::Parts BuildBubble(Node& root, const Kit& kit) {
    RectOf(root).Place(Placement::Centered(BubbleSize));
    root.Add<CanvasGroup>();
    Node& body = AddRect(root, "Body");
    CanvasGroup& field = body.Add<CanvasGroup>();
    Image& plate = kit.AddImage(body, "Plate", "bubble", Placement::Fill());
    Image& tail = kit.AddImage(body, "Tail", "bubble_tail", Placement::At(Anchor::Bottom, {0, -18}, {96, 72}));
    TextLabel& text = kit.AddText(body, "Text", Theme::Body().Sized(44).Wrapped(), Placement::Fill({48, 24, 48, 24}));
    // A long text shrinks from 44 to 28 at the least.
    text.EditStyle().MinSize = 28.0f;
    // A second style, from 48 down to 30, which is not applied to the label here but handed over
    // with its colour.
    TextStyle onlyText = Theme::Heading().Sized(48).Wrapped().Style;
    onlyText.MinSize = 30.0f;
    root.SetActive(false);
    // The tail is returned twice: beside the plate in the list, and by pointer so that it can also
    // be handled alone.
    return {text, field, {plate.GetNode(), tail.GetNode()}, onlyText, Theme::Cream, &tail.GetNode()};
}

std::vector<SoftMaskSprite> SoftMaskSprites() {
    return {{28.0f}, {44.0f}, {64.0f}};
}

} // namespace Ember

/*
 * Drives the user interface as a player would, through presses, moves, wheel and keys on Input,
 * and checks layout, clicks and widget values. Buttons from AddButton write their names into one
 * string, so a test can tell which were clicked and in what order. Input is handled when the world
 * steps, so the helpers step between actions. Sizes are given in canvas units and expected
 * rectangles in pixels, with y pointing up.
 */
#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/TextInput.h"
#include "Engine/Ui/TextLabel.h"
#include "Engine/Ui/UiSystem.h"

#include <gtest/gtest.h>

namespace Ember {
namespace {

/// A canvas at half size: 540 x 1200 screen pixels.
class Ui : public testing::Test {
protected:
    Ui() {
        world.System<Screen>().Size = {540, 1200};
        root.Add<Canvas>();
    }

    Button& AddButton(Node& parent, const std::string& name, Vec2 position = {}) {
        Button& button = AddRect(parent, name, Placement::Centered({200, 200}, position)).Add<Button>();
        // The name is captured by value because the handler outlives this call; Keep ties the
        // subscription to the button.
        button.Keep(button.Clicked.Subscribe([this, name] { heard += name + ";"; }));
        return button;
    }

    void Step(int count = 1) {
        while (count-- > 0)
            world.Step();
    }

    void Swipe(Vec2 from, Vec2 to, int steps = 4) {
        input.Press(0, from);
        // Stepping before each move lets the press be handled at its starting point first. The
        // last move and the release share the final step.
        for (int i = 1; i <= steps; ++i) {
            Step();
            input.Move(0, Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        }
        input.Release(0, to);
        Step();
    }

    /// Returns what was heard.
    std::string Tap(Vec2 point) {
        heard.clear();
        Swipe(point, point, 1);
        return heard;
    }

    static void ExpectRect(Node& node, Rect expected) {
        const Rect actual = RectOf(node).ScreenRect();
        EXPECT_LT(glm::distance(actual.Min, expected.Min) + glm::distance(actual.Max, expected.Max), 0.01f)
            << node.Name() << " is at " << actual.Min.x << "," << actual.Min.y << " to " << actual.Max.x << ","
            << actual.Max.y;
    }

    const Vec2 center{270, 600};
    std::string heard;
    Scheduler scheduler;
    World world{scheduler};
    Input& input = world.System<Input>();
    Node& root = world.Root().AddChild("Canvas");
};

TEST_F(Ui, CanvasKeepsItsWidthAndIsPillarBoxedInAWideWindow) {
    Node& bar = AddRect(root, "Bar", Placement::TopStrip(200, {.Left = 40, .Top = 20}));
    // Half size turns the insets 40 and 20 into 20 and 10 pixels and the height 200 into 100: the
    // top is 1200 - 10 = 1190, the bottom 1090.
    ExpectRect(bar, {{20, 1090}, {540, 1190}});
    world.System<Screen>().Size = {540, 960};
    ExpectRect(bar, {{20, 850}, {540, 950}});
    world.System<Screen>().Size = {1540, 960};
    // The canvas stays 960 * 9 / 16 = 540 wide and is centred, so it starts at x = (1540 - 540) /
    // 2 = 500.
    ExpectRect(bar, {{520, 850}, {1040, 950}});

    bar.SetLocalScale(2.0f);
    Node& mark = AddRect(bar, "Mark", Placement::Docked(Anchor::BottomLeft, {}, {10, 10}));
    RectOf(mark).SetScreenPosition({700, 300});
    ExpectRect(mark, {{700, 300}, {710, 310}});
}

TEST_F(Ui, NestedLayoutsSettleInOneStepAndSkipWhatIsHidden) {
    Node& column = AddRect(root, "Column", Placement::Docked(Anchor::TopLeft, {}, {600, 0}));
    column.Add<LinearLayout>(LinearLayout::Direction::Column,
                             LinearLayout::Options{.Spacing = 20, .Stretch = true, .Fit = true});
    Node& grid = AddRect(column, "Grid", Placement::Centered({}));
    grid.Add<GridLayout>(GridLayout::Options{.Columns = 2, .CellSize = {100, 60}, .Fit = true, .AlignLastRow = true});
    for (const char* name : {"A", "B", "Hidden", "C"})
        AddRect(grid, name);
    grid.FindChild("Hidden")->SetActive(false);
    Node& row = AddRect(column, "Row", Placement::Centered({0, 100}));
    row.Add<LinearLayout>(LinearLayout::Direction::Row, LinearLayout::Options{.Padding = Insets::All(10)});
    AddRect(row, "Fixed", Placement::Centered({100, 40}));
    AddRect(row, "Rest", Placement::Centered({0, 80})).Add<LayoutItem>(LayoutItem::Options{.Flexible = 1});
    Step();

    // Two grid rows of 60, a gap of 20 and a row of 100 make 240 units, or 120 pixels down from
    // 1200.
    ExpectRect(column, {{0, 1080}, {300, 1200}});
    ExpectRect(*grid.FindChild("B"), {{150, 1170}, {200, 1200}});
    // The hidden cell takes no place, so C is alone on the last row and centred: 250 to 350 units,
    // or 125 to 175 pixels. If it counted, C would stand under B.
    ExpectRect(*grid.FindChild("C"), {{125, 1140}, {175, 1170}});
    // Takes what is left of 600 units after the padding and the fixed 100: from 110 to 590.
    ExpectRect(*row.FindChild("Rest"), {{55, 1085}, {295, 1125}});
}

TEST_F(Ui, APressGoesToTheFrontmostTargetThatCanBeSeen) {
    Button& back = AddButton(root, "back");
    Node& panel = AddRect(root, "Panel", Placement::Centered({100, 100}));
    CanvasGroup& group = panel.Add<CanvasGroup>();
    Button& front = AddButton(panel, "front");
    // Drawn last and so on top, yet a plain image does not take the tap.
    AddRect(root, "Decoration").Add<Image>();
    EXPECT_EQ(Tap(center), "front;");

    front.Interactable = false;
    // A disabled button still absorbs the press, and so does one in a disabled group. At alpha 0
    // the group lets it through.
    EXPECT_EQ(Tap(center), "");
    front.Interactable = true;
    group.Interactable = false;
    EXPECT_EQ(Tap(center), "");
    group.Interactable = true;
    group.Alpha = 0.0f;
    EXPECT_EQ(Tap(center), "back;");
    group.Alpha = 1.0f;
    panel.Add<RectMask>();
    // The front button reaches 50 pixels from the centre but the mask only 25, so 40 pixels away
    // it is cut off and the one behind is hit.
    EXPECT_EQ(Tap(center + 40.0f), "back;");
    back.GetNode().Add<OrderOverride>(1);
    EXPECT_EQ(Tap(center), "back;");
    root.Get<Canvas>().TakesPointers = false;
    EXPECT_EQ(Tap(center), "");
}

TEST_F(Ui, AReleaseIsAClickAndThenATapAndMayDestroyItsButton) {
    Button& button = AddButton(root, "click");
    button.Keep(button.Clicked.Subscribe([&] { button.GetNode().Destroy(); }));
    const Subscription tap =
        input.FingerTap.Subscribe([&](const Finger& finger) { heard += finger.StartedOverUi ? "tap on ui;" : "tap;"; });

    Swipe(center, center + 200.0f);
    EXPECT_EQ(heard, "");
    // The click comes first and destroys the button, yet the finger still knows that it started
    // over the interface.
    EXPECT_EQ(Tap(center), "click;tap on ui;");
    EXPECT_EQ(Tap(center), "tap;");
}

TEST_F(Ui, TheGateStopsClicksButNoGesturesAndLeavesNoButtonDown) {
    Button& plain = AddButton(root, "plain");
    AddButton(root, "marked", {0, 400});
    const Subscription tap = input.FingerTap.Subscribe([&](const Finger&) { heard += "tap;"; });
    input.Press(0, center);
    Step();
    ASSERT_TRUE(plain.IsHeld());

    input.Router().SetFilter(
        [](const Node& hit) { return hit.Name() == "marked" ? PointerAccess::PressOnly : PointerAccess::None; });
    // The press began before the filter was set. The release must free the button without a click,
    // while the tap gesture is still reported.
    input.Release(0, center);
    Step();
    EXPECT_FALSE(plain.IsHeld());
    EXPECT_EQ(heard, "tap;");
    EXPECT_EQ(Tap(center), "tap;");
    EXPECT_EQ(Tap({270, 800}), "marked;tap;");
}

TEST_F(Ui, AScrollViewTakesThePressCoastsAndSpringsBack) {
    Node& view = AddRect(root, "View", Placement::Centered({1000, 1000}));
    Node& content = AddRect(view, "Content", Placement::TopStrip(3000));
    ScrollView& scroll = view.Add<ScrollView>(RectOf(content), ScrollView::Direction::Vertical);
    // The content's centre is 1500 units below its top, so the card lies 500 below it, at the
    // centre of the view.
    AddButton(content, "card", {0, 1000});
    EXPECT_EQ(Tap(center), "card;");

    heard.clear();
    Swipe(center, center + Vec2(0, 80));
    const float released = scroll.NormalizedPosition().y;
    Step(200);
    EXPECT_EQ(heard, "");
    EXPECT_LT(released, 1.0f);
    // 2000 units, or 1000 pixels, can be scrolled, so 0.05 means at least 50 pixels of coasting
    // after the release.
    EXPECT_LT(scroll.NormalizedPosition().y, released - 0.05f);

    // Brings the view back to its top. Over a scroll view the wheel scrolls and does not pinch.
    input.Scroll(center, 100.0f);
    Step();
    EXPECT_EQ(input.PinchScale(), 1.0f);
    Swipe(center, center - Vec2(0, 200));
    EXPECT_GT(scroll.NormalizedPosition().y, 1.0f);
    Step(100);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1.0f);
}

TEST_F(Ui, TwoFingersAndTheWheelBothPinch) {
    input.Press(0, {100, 100});
    input.Press(1, {200, 100});
    Step();
    input.Move(1, {250, 100});
    Step();
    EXPECT_FLOAT_EQ(input.PinchScale(), 1.5f);

    input.CancelPresses();
    input.Scroll(center, -1.0f);
    Step(2);
    EXPECT_TRUE(input.Fingers().empty());
    EXPECT_LT(input.PinchScale(), 1.0f);
    Step(30);
    EXPECT_EQ(input.PinchScale(), 1.0f);
}

TEST_F(Ui, SliderFieldAndDropdownTakeTheirValues) {
    Node& track = AddRect(root, "Slider", Placement::TopStrip(100));
    Slider& slider = track.Add<Slider>(RectOf(AddRect(track, "Fill")));
    slider.SetRange(10, 20);
    slider.Interactable = true;
    // Leaves the track downwards, but the slider keeps following x: 135 / 540 = 0.25 of the range
    // from 10 to 20 is 12.5.
    Swipe({10, 1180}, {135, 900});
    EXPECT_FLOAT_EQ(slider.Value(), 12.5f);
    ExpectRect(*track.FindChild("Fill"), {{0, 1150}, {135, 1200}});

    Node& box = AddRect(root, "Field", Placement::BottomStrip(100));
    TextInput& field = box.Add<TextInput>(box.Add<TextLabel>());
    field.CharacterLimit = 3;
    Tap({10, 10});
    // The limit counts characters, not bytes: three of the four are kept and Backspace removes one
    // whole. The tap elsewhere then takes the focus away, so the "x" is ignored.
    input.TypeText("aあいう");
    input.SetKey(Key::Backspace, true);
    Tap(center);
    input.TypeText("x");
    Step();
    EXPECT_EQ(field.GetText(), "aあ");

    Node& choice = AddRect(root, "Choice", Placement::Centered({200, 200}));
    // In pixels the list spans y from 350 to 550 and each option is 100 high, so the tap at 400
    // lands on the second.
    Node& list = AddRect(choice, "List", Placement::Centered({200, 400}, {0, -300}));
    list.Add<LinearLayout>(LinearLayout::Direction::Column, LinearLayout::Options{});
    Dropdown& dropdown =
        choice.Add<Dropdown>(choice.Add<TextLabel>(), list, [this](Node& parent, const std::string& option) -> Button& {
            return AddButton(parent, option);
        });
    dropdown.SetOptions({"first", "second"});
    Tap(center);
    Tap({270, 400});
    EXPECT_EQ(dropdown.Value(), 1);
    EXPECT_EQ(choice.Get<TextLabel>().GetText(), "second");
    EXPECT_FALSE(list.IsActive());
}

TEST_F(Ui, ImagesShareADrawCallUnlessSomethingLiesBetweenThem) {
    // Each call makes a texture of its own, so plates and icons cannot share a batch.
    const auto sprite = [] {
        return std::make_shared<const Sprite>(
            Sprite{"", Texture::FromBitmap(Bitmap{16, 16, std::vector<Bitmap::Pixel>(256)}), Vec4(4.0f)});
    };
    const auto plate = sprite(), icon = sprite();
    for (const float x : {-300.0f, 0.0f, 300.0f}) {
        Node& card = AddRect(root, "Card", Placement::Centered({200, 200}, {x, 0}));
        card.Add<Image>(plate);
        AddRect(card, "Icon", Placement::Fill(Insets::All(20))).Add<Image>(icon);
    }
    const auto countBatches = [this] {
        DrawList list;
        world.System<UiSystem>().Draw(list, Canvas::Space::Screen);
        return list.Batches().size();
    };
    // The cards stand apart, so all plates can be drawn together and then all icons. The cover
    // lies over the middle icon and must come after it, which costs a third batch although it
    // shares the plates' sprite.
    EXPECT_EQ(countBatches(), 2u);
    AddRect(root, "Cover", Placement::Centered({200, 200})).Add<Image>(plate);
    EXPECT_EQ(countBatches(), 3u);
}

} // namespace
} // namespace Ember

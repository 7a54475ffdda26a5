/*
 * Tries out a set of interface widgets and two kinds of object pool inside a launched game with
 * blank scenes. A test places nodes on the main canvas, adds the widget and runs the clock to
 * chosen moments of its animation, then reads tints, scales, texts and logged errors. The pool
 * tests instead follow single copies by their address, to see which are reused and which
 * destroyed. The templates that the pools copy are registered before the launch.
 */
#include "Core/Unused/UI/KitWidgets.h"
#include "Core/Unused/UI/UiPools.h"
#include "Core/View/IViewManager.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/TextLabel.h"
#include "Support/GameDriver.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A component for pools to copy.
struct Item : Component {
    using Component::Component;
};

class KitWidgets : public testing::Test {
protected:
    void SetUp() override {
        Game.Options.BeforeStart = [](GameInstaller& game) {
            game.Engine.Templates.Add("Item", [](Node& root) { root.Add<Item>(); });
            game.Engine.Templates.Add("Panel", [](Node& root) { root.Add<BaseUIController>(); });
        };
        Game.Start();
    }

    Node& NewRect(const std::string& name) { return AddRect(Game->Boot.MainCanvas, name); }
    const NodeTemplate& Template(const std::string& name) const { return Game->Engine.Templates.Get(name); }

    GameDriver Game{{.BlankScenes = true}};
};

// The alpha rises to 0.7 in the first second and falls to 0.3 in the next, so the readings at 0.5,
// 1, 2 and 2.5 seconds are 0.5, 0.7, 0.3 and 0.5. They are rounded to hundredths because frames
// need not land on those moments exactly.
TEST_F(KitWidgets, AnAuraBreathesBetweenItsAlphas) {
    Image& glow = NewRect("Glow").Add<Image>();
    glow.GetNode().Add<AuraBreathing>();
    std::vector<float> alphas;
    for (float until : {0.5f, 0.5f, 1.0f, 0.5f}) {
        Game.Run(until);
        alphas.push_back(std::round(glow.Tint.A * 100) / 100);
    }
    EXPECT_THAT(alphas, ElementsAre(0.5f, 0.7f, 0.3f, 0.5f));
}

// The ratio of 9 to 19.5 is about 0.46, which lies between 0.1 and 0.5 but not between 0.5 and 5.
// An entry with neither offset nor scale hides its element, while one with either keeps it and
// adjusts it. The last entry has no element and accounts for the single error.
TEST_F(KitWidgets, ARatioFilterAdjustsTheElementsWhoseRangeHoldsTheScreen) {
    Node& hidden = NewRect("Hidden");
    Node& kept = NewRect("Kept");
    Node& moved = NewRect("Moved");
    Node& both = NewRect("Both");
    const float tall = 9.0f / 19.5f;
    NewRect("Filter").Add<RatioViewFilter>(
        std::vector<RatioViewFilter::RatioViewFilterData>{
            {.MinRemoveRatio = 0.1f, .MaxRemoveRatio = 0.5f, .Element = hidden},
            {.MinRemoveRatio = 0.5f, .MaxRemoveRatio = 5.0f, .Element = kept},
            {.MaxRemoveRatio = 0.5f, .AnchorOffset = {0, 30}, .Element = moved},
            {.MaxRemoveRatio = 0.5f, .Scale = Vec3(2.0f), .AnchorOffset = {10, 0}, .Element = both},
            {.MaxRemoveRatio = 0.5f}},
        tall);
    EXPECT_FALSE(hidden.IsActive());
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(RectOf(moved).AnchoredPosition, Vec2(0, 30));
    EXPECT_EQ(moved.LocalScale(), Vec3(1.0f));
    EXPECT_EQ(both.LocalScale(), Vec3(2.0f));
    EXPECT_EQ(RectOf(both).AnchoredPosition, Vec2(10, 0));
    EXPECT_THAT(Game.Errors(), ElementsAre(testing::HasSubstr("RatioViewFilter: ")));
}

// The results are told apart by name: "x2" is one of the texts and goes to the label, while the
// others fill the reels in order. "nothing" is no known sprite, so the third reel ends up empty.
TEST_F(KitWidgets, TheSlotMachineSpinsTwentyTimesAndStopsOnTheResults) {
    Node& root = NewRect("Slots");
    std::vector<Image*> reels;
    reels.reserve(3);
    for (int i = 0; i < 3; ++i)
        reels.push_back(&AddRect(root, fmt::format("Reel{}", i)).Add<Image>());
    TextLabel& text = AddRect(root, "Text").Add<TextLabel>();
    const auto gold = Game->View.Kit.SpriteOf("icon_gold"), star = Game->View.Kit.SpriteOf("icon_star");
    auto& slots =
        root.Add<SlotMachine>(SlotMachine::Parts{reels, text, {"x1", "x2"}, {gold, star}}, Game->Engine.Random);

    slots.StartSpin({"icon_star", "x9", "icon_gold", "nothing"});
    slots.StartSpin({"icon_star", "x2", "icon_gold", "nothing"}); // a running spin takes the new results
    Game.Run(2.5f);
    EXPECT_FALSE(slots.IsSpinning());
    EXPECT_EQ(slots.Changes(), 20);
    EXPECT_EQ(reels[0]->Picture, star);
    EXPECT_EQ(text.GetText(), "x2");
    EXPECT_EQ(reels[1]->Picture, gold);
    EXPECT_EQ(reels[2]->Picture, nullptr);
}

// The stat is built without an elixir panel, so setting the bonus logs an error with the node's
// name and does not stop the test.
TEST_F(KitWidgets, AStatViewShowsItsDirectionAndLogsAMissingElixirPanel) {
    Node& root = NewRect("Stat");
    TextLabel& text = AddRect(root, "Text").Add<TextLabel>();
    Node& up = AddRect(root, "Up");
    Node& down = AddRect(root, "Down");
    auto& stat = root.Add<StatView>(StatView::Parts{text, &up, &down});
    stat.Init("ATK -3", false);
    EXPECT_EQ(text.GetText(), "ATK -3");
    EXPECT_FALSE(up.IsActive());
    EXPECT_TRUE(down.IsActive());
    stat.Init("HP");
    EXPECT_FALSE(down.IsActive());
    stat.SetElixirBonus("+1");
    EXPECT_THAT(Game.Errors(), ElementsAre("No elixir panel found on Stat"));
}

TEST_F(KitWidgets, ALockShakesOpenAtItsOwnPace) {
    Node& root = NewRect("Lock");
    Image& padlock = root.Add<Image>();
    auto& lock = root.Add<LockComponent>(padlock);
    lock.SetState(true);
    // True is the open state, in which the padlock cannot be seen; the animation has to start from
    // the closed one.
    EXPECT_EQ(padlock.Tint, Color::Clear());
    lock.SetState(false);
    const Sequence opening = lock.OpenAnimation();
    // At 1.5 times the speed the 1.05 seconds take 0.7, so the padlock is still opaque at 0.5
    // seconds and gone at 0.8.
    EXPECT_NEAR(opening.Duration(), 1.05f, 0.01f); // played at 1.5 times that speed
    Game.Run(0.5f);
    EXPECT_EQ(padlock.Tint.A, 1.0f);
    Game.Run(0.3f);
    EXPECT_EQ(padlock.Tint.A, 0.0f);
    EXPECT_NEAR(root.LocalScale().x, 1.4f, 0.01f);
}

TEST_F(KitWidgets, TheTextPopupRisesThroughItsTextsAndGoes) {
    Game->View.Views.Show(UiPanel::TextPopup);
    auto* popup = Game->View.Views.Get<TextPopup>(UiPanel::TextPopup);
    ASSERT_NE(popup, nullptr);
    const Task<> shown = popup->SetAnimatedTexts({"Wave 1", "Wave 2", "Wave 3"});
    // Three texts take between 4.5 and 4.7 seconds in all, a little over 1.5 each, so at 1.7
    // seconds the second has just taken over. The task is done before the panel goes, which gets
    // another second to disappear.
    Game.Run(1.7f);
    EXPECT_EQ(Game.Text("PopupText"), "Wave 2");
    EXPECT_EQ(Game.Get("TextPopup").Get<CanvasGroup>().Alpha, 1.0f); // each text is seen
    Game.ScreenshotIfAsked("text_popup");
    Game.Run(2.8f);
    EXPECT_TRUE(Game->View.Views.IsShowing(UiPanel::TextPopup));
    Game.Run(0.2f);
    EXPECT_TRUE(shown.IsDone());
    Game.Run(1.0f);
    EXPECT_FALSE(Game->View.Views.IsShowing(UiPanel::TextPopup));
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

TEST_F(KitWidgets, TheSlotMachineWindowSpinsAtTheButton) {
    Game->View.Views.Show(Window::TestSlotMachine);
    Game.Run(0.6f);
    Game.Tap("SpinButton");
    Game.Run(1.0f);
    auto& slots = Game.Get("TestSlotMachine").Get<SlotMachine>();
    EXPECT_TRUE(slots.IsSpinning());
    Game.Run(1.5f);
    EXPECT_FALSE(slots.IsSpinning());
    EXPECT_THAT(Game.Text("ResultText"), testing::StartsWith("x"));
    Game.ScreenshotIfAsked("slot_machine");
    Game->View.Views.Hide(Window::TestSlotMachine);
    Game.Run(1.0f);
    EXPECT_FALSE(Game.IsShown("SpinButton"));
    EXPECT_THAT(Game.Errors(), IsEmpty());
}

// The pool starts with 5 copies and may grow to 50. The request after that takes back the copy
// handed out longest ago, although it is still in use, and so a holder can lose its copy without
// having returned it.
TEST_F(KitWidgets, AMonoPoolRecyclesItsOldestCopyAtItsCeiling) {
    Node& parent = NewRect("List");
    MonoPool<Item> pool(Template("Item"), parent, 5, 50);
    pool.Init();
    EXPECT_EQ(pool.PooledCount(), 5u);
    EXPECT_EQ(parent.Children().size(), 5u);

    std::vector<Item*> items;
    items.reserve(50);
    for (int i = 0; i < 50; ++i)
        items.push_back(&pool.Get());
    EXPECT_EQ(&pool.Get(), items.front()); // the 51st
    EXPECT_EQ(parent.Children().size(), 50u);

    pool.ReturnAll();
    EXPECT_EQ(&pool.Get(), items.front()); // returned last, as it was handed out last
    EXPECT_FALSE(items[1]->GetNode().IsActive());
}

TEST_F(KitWidgets, AFullMonoPoolDestroysWhatComesBack) {
    Node& parent = NewRect("List");
    MonoPool<Item> pool(Template("Item"), parent, 0, 1);
    Item& first = pool.Get();
    pool.Return(first);
    Item& again = pool.Get();
    EXPECT_EQ(&again, &first);
    // Makes a copy beyond the one that the pool may keep, so that two come back to a stack with
    // room for one.
    Item& other = pool.Instantiate();
    pool.Return(first);
    pool.Return(other); // the stack is full
    // The copy is counted as gone only after a step has let its destruction take effect.
    Game.Step();
    EXPECT_EQ(parent.Children().size(), 1u);
}

// A panel whose kind is not listed as poolable is destroyed on its return. Once the kind is
// listed, a copy made in advance is handed out instead of a new one, which the flag reports as
// false, and it arrives active and under the wanted parent.
TEST_F(KitWidgets, AUIPoolKeepsOnlyWhatIsPoolable) {
    Node& canvas = NewRect("Canvas");
    Node& parent = NewRect("Parent");
    UIPool pool(canvas);
    bool instantiated = false;
    BaseUIController& made = pool.GetFromPool(Template("Panel"), UiPanel::TextPopup, parent, instantiated);
    EXPECT_TRUE(instantiated);
    pool.ReturnToPool(made, UiPanel::TextPopup);
    Game.Step();
    EXPECT_EQ(pool.PoolCount(), 0);
    EXPECT_EQ(parent.Children().size(), 0u);

    pool.PoolablePanels.insert(UiPanel::TextPopup);
    pool.PrePool(Template("Panel"), UiPanel::TextPopup);
    EXPECT_EQ(pool.PoolCount(), 1);
    BaseUIController& kept = pool.GetFromPool(Template("Panel"), UiPanel::TextPopup, parent, instantiated);
    EXPECT_FALSE(instantiated);
    EXPECT_EQ(kept.GetNode().Parent(), &parent);
    EXPECT_TRUE(kept.GetNode().IsActive());
    pool.ReturnToPool(kept, UiPanel::TextPopup);
    EXPECT_THAT(pool.PoolObjectNames(), ElementsAre(kept.GetNode().Name()));
}

// Showing and hiding change only the group's alpha, so the label keeps its text after the fade.
// The reading at 0.15 seconds allows a wide range, as it only has to prove that the change is
// gradual.
TEST_F(KitWidgets, AnHCTextFadesInAndOut) {
    Node& root = NewRect("Notice");
    CanvasGroup& group = root.Add<CanvasGroup>();
    TextLabel& label = AddRect(root, "Text").Add<TextLabel>();
    auto& text = root.Add<HCText>(label);
    text.SetText("Saved");
    const Task<> shown = text.Show();
    Game.Run(0.15f);
    EXPECT_GT(group.Alpha, 0.2f); // on its way in
    EXPECT_LT(group.Alpha, 0.95f);
    Game.Await(shown);
    EXPECT_EQ(group.Alpha, 1.0f);
    Game.Await(text.Hide());
    EXPECT_EQ(group.Alpha, 0.0f);
    EXPECT_EQ(label.GetText(), "Saved");
}

} // namespace
} // namespace Ember

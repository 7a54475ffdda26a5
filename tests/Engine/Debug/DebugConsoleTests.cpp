#include "Engine/Debug/DebugConsole.h"
#include "Engine/Debug/DebugOverlay.h"
#include "Engine/Platform/GameWindow.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;

std::vector<std::string> Names(const DebugConsole& console) {
    std::vector<std::string> names;
    for (const DebugOption* option : console.Options())
        names.push_back(option->Name);
    return names;
}

struct DebugConsoleTest : testing::Test {
    DebugConsoleTest() {
        options->Add({.Name = "Speed",
                      .Category = "System",
                      .Kind = DebugValue<float>{.Get = [this] { return speed; },
                                                .Set = [this](float value) { speed = value; },
                                                .Min = 0.0f,
                                                .Max = 10.0f}});
        options->Add(
            {.Name = "Gold", .Category = "Resources", .Kind = DebugValue<int>{.Get = [this] { return gold; }}});
        options->Add({.Name = "Reset", .Category = "System", .Sort = -1, .Kind = DebugAction{[this] { ++resets; }}});
        console.AddOptionContainer(options);
    }

    float speed = 1.0f;
    int gold = 5;
    int resets = 0;
    std::shared_ptr<DebugOptionContainer> options = std::make_shared<DebugOptionContainer>();
    DebugConsole console;
};

TEST_F(DebugConsoleTest, GroupsByCategoryInTheOrderTheyAppearThenBySortValue) {
    auto more = std::make_shared<DebugOptionContainer>();
    more->Add({.Name = "Quit", .Category = "System", .Kind = DebugAction{}});
    console.AddOptionContainer(more);
    EXPECT_THAT(Names(console), ElementsAre("Reset", "Speed", "Quit", "Gold"));

    console.RemoveOptionContainer(*more);
    EXPECT_THAT(Names(console), ElementsAre("Reset", "Speed", "Gold"));
    EXPECT_THROW(console.Get("Quit"), std::out_of_range);
}

TEST_F(DebugConsoleTest, WritesOnlyWithinTheRangeAndTheTypeOfAValue) {
    console.Press("Reset");
    EXPECT_EQ(resets, 1);

    console.SetValue("Speed", 25.0f);
    EXPECT_EQ(speed, 10.0f);
    console.SetValue("Speed", 3); // an int is no float
    EXPECT_EQ(speed, 10.0f);
    console.SetValue("Gold", 7); // read-only
    EXPECT_EQ(gold, 5);
}

TEST_F(DebugConsoleTest, RunsWhatTheOverlayPostsAtTheNextInputAndTellsOfShowingOnce) {
    std::vector<bool> shown;
    Subscription watch = console.VisibilityChanged.Subscribe([&shown](bool isShown) { shown.push_back(isShown); });
    console.Post([this] { console.Press("Reset"); });
    EXPECT_EQ(resets, 0);
    console.OnInput();
    console.OnInput();
    EXPECT_EQ(resets, 1);

    console.Show();
    console.Show();
    console.Hide();
    EXPECT_THAT(shown, ElementsAre(true, false));
}

// The picture itself is looked at in a real window; this runs the drawing under the sanitizers.
TEST_F(DebugConsoleTest, TheOverlayDrawsEveryKindOfOptionWithoutTheFontFileToo) {
    GameWindow window({.Size = glm::ivec2(540, 1200), .IsOffscreen = true});
    DebugOverlay overlay(window, console, "no such font.ttf");
    overlay.Draw(); // hidden: nothing
    console.Show();
    for (int frame = 0; frame < 3; ++frame)
        overlay.Draw();
    console.OnInput();
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(speed, 1.0f);
}

} // namespace
} // namespace Ember

/*
 * Tests the console's list of options and the overlay that draws it and takes SDL events for it.
 * The fixture's options read and write its own fields, so a test sees the effect of a press or a
 * change there. Work given to Post waits for the next OnInput, so tests call that before they look
 * at the result. Overlay tests use an offscreen window and a font file that does not exist.
 */
#include "Engine/Debug/DebugConsole.h"
#include "Engine/Debug/DebugOverlay.h"
#include "Engine/Platform/GameWindow.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;

SDL_Event Button(Uint32 type, int x, int y, int clicks) {
    SDL_Event event{};
    // The members of SDL_Event share their storage, so the type set here is also event.type.
    event.button = {.type = type, .button = SDL_BUTTON_LEFT, .clicks = static_cast<Uint8>(clicks), .x = x, .y = y};
    return event;
}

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
        // Without a Set the value is read-only.
        options->Add(
            {.Name = "Gold", .Category = "Resources", .Kind = DebugValue<int>{.Get = [this] { return gold; }}});
        // Added last, but its Sort of -1 puts it ahead of Speed, which keeps the default.
        options->Add({.Name = "Reset", .Category = "System", .Sort = -1, .Kind = DebugAction{[this] { ++resets; }}});
        console.AddOptionContainer(options);
    }

    float speed = 1.0f;
    int gold = 5;
    int resets = 0;
    std::shared_ptr<DebugOptionContainer> options = std::make_shared<DebugOptionContainer>();
    DebugConsole console;
};

// System comes first because Speed was the first option added. Quit joins that group ahead of
// Gold, although its container was added later. Removing the container takes out its options
// alone.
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

    // Clamped to Max rather than refused.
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
    // Post only queues the call. The first OnInput runs it and the second must not run it again,
    // so resets ends at 1.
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
    // Runs whatever the drawing may have posted. The unchanged fields show that drawing alone
    // presses no button and sets no value.
    console.OnInput();
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(speed, 1.0f);
}

// At 540 x 960 the console's close button sits at the top right, over where the game keeps its settings button,
// and the button that opens the console sits on the left, under the console's menu.
TEST_F(DebugConsoleTest, EachClickOfADoubleClickGoesWhereItsFirstWentAsTheConsoleOpensOrCloses) {
    GameWindow window({.Size = glm::ivec2(540, 960), .IsOffscreen = true});
    DebugOverlay overlay(window, console, "no such font.ttf");
    // What the console took of a press and its release.
    const auto click = [&](int x, int y, int clicks) {
        // Press and release each get a frame of their own, so the overlay can react to one before
        // the other comes. OnInput then runs what the click posted, such as the closing of the
        // console.
        const bool down = overlay.Take(Button(SDL_MOUSEBUTTONDOWN, x, y, clicks));
        overlay.Draw();
        const bool up = overlay.Take(Button(SDL_MOUSEBUTTONUP, x, y, clicks));
        overlay.Draw();
        console.OnInput();
        EXPECT_EQ(down, up);
        return down;
    };
    console.Show();
    overlay.Draw();
    EXPECT_TRUE(click(525, 12, 1));
    ASSERT_FALSE(console.IsVisible()) << "the click missed the close button";
    // The console is hidden by now, but counts 2 and 3 continue the click that closed it. They
    // stay with the console, so that a double click does not also press the game's button
    // underneath. A count of 1 starts afresh.
    EXPECT_TRUE(click(525, 12, 2));
    EXPECT_TRUE(click(525, 12, 3));
    EXPECT_FALSE(click(525, 12, 1)) << "a new click is the game's once the console is gone";

    // The reverse case: the first click goes to the game while the console is hidden. The second
    // still does after Show, and the next new click is the console's.
    EXPECT_FALSE(click(26, 348, 1));
    console.Show();
    EXPECT_FALSE(click(26, 348, 2));
    EXPECT_TRUE(click(26, 348, 1));

    // Hidden, the console takes nothing else that it would take when shown.
    console.Hide();
    SDL_Event wheel{};
    wheel.wheel = {.type = SDL_MOUSEWHEEL, .y = 1, .preciseY = 1.0f};
    SDL_Event finger{};
    finger.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5f, .y = 0.1f};
    SDL_Event key{};
    key.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_A, .sym = SDLK_a}};
    for (const SDL_Event& event : {wheel, finger, key})
        EXPECT_FALSE(overlay.Take(event)) << event.type;
}

} // namespace
} // namespace Ember

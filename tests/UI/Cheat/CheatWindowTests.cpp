/*
 * Tests the old cheat window, which shows the user id as sixteen numbered slots, edits them, and
 * takes entries for gold, locations, test branches and cards. The fixture gives the player a known
 * id but does not start the game, so a test can write its own configs before calling Open. Slot
 * edits first change the text on screen, and the Apply button writes them to the save and quits
 * the game. Refused entries must leave a message and change nothing.
 */
#include "Core/User/UserData.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/Dropdown.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/TextInput.h"
#include "UI/Cheat/CheatSupport.h"
#include "UI/GUI/Cheat/CheatWindowController.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The 32 hex digits form 16 bytes, one for each slot. Slot n holds 17 * n: slot 3 is 33 in hex,
// which is 51.
constexpr std::string_view KnownId = "00112233-4455-6677-8899-aabbccddeeff";

struct OldCheatWindow : testing::Test {
    // Kept out of the constructor because the configs are read during the start, and some tests
    // have to write theirs first.
    void Open() {
        game.Start();
        OpenMenu(game).Press("Old Cheats");
        game.Run(0.3f);
    }
    void TearDown() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    // Also while it is closed.
    Node& WindowNode() const { return *game.Get("CheatCanvas").FindDescendant("CheatWindow"); }
    CheatWindowController& Window() const { return WindowNode().Get<CheatWindowController>(); }
    const std::string& UserId() const { return game.User().StatisticData.UserId; }
    /// Taps Apply and waits for the quit that follows it.
    void ApplyAndQuit() {
        int quits = 0;
        Subscription quit = game->QuitRequested.Subscribe([&quits] { ++quits; });
        game.Tap("ResetButton");
        // A failed ASSERT returns from this helper only, and the calling test goes on.
        ASSERT_TRUE(game.RunUntil([&quits] { return quits == 1; }, 3.0f));
    }
    void Replace(std::string_view field, const std::string& text) {
        // Emptied first, so that the typed text replaces the old entry and is not added to it.
        game.Get(field).Get<TextInput>().SetText("");
        Enter(game, field, text);
    }

    GameDriver game{{.CompletedLevels = 1,
                     .EditNewPlayer = [](UserData& user) { user.StatisticData.UserId = KnownId; },
                     .EditSettings = MakeDeveloperBuild,
                     .BlankHome = true}};
};

TEST_F(OldCheatWindow, ReadsTheSlotsFromTheUserIdAndWritesThemBackUnchanged) {
    Open();
    EXPECT_FALSE(ConsoleOf(game).IsVisible());
    EXPECT_EQ(game.Text("AbTestUserId"), "0 17 34 51 68 85 102 119 136 153 170 187 204 221 238 255");
    EXPECT_THAT(game.Texts("TestsDropdown"), ElementsAre("No Active Tests"));

    ApplyAndQuit();
    EXPECT_FALSE(game.IsShown("CheatWindow"));
    EXPECT_EQ(UserId(), KnownId);
    // Apply also empties the location data, while the id goes back exactly as it was read.
    EXPECT_THAT(game.User().GameData.LocationsData, IsEmpty());
    EXPECT_EQ(game.ReadSave()->StatisticData.UserId, KnownId);
}

// The window is taller than a short screen: on every screen it keeps its title and its close button in sight, and
// scrolls.
TEST(OldCheatWindowOnEveryScreen, KeepsItsTitleAndCloseButtonInSight) {
    // The screen size is a start option, so every size needs a new game.
    for (const glm::ivec2& size : EveryScreen) {
        GameDriver game(
            {.CompletedLevels = 1, .EditSettings = MakeDeveloperBuild, .BlankHome = true, .ScreenSize = size});
        game.Start();
        OpenMenu(game).Press("Old Cheats");
        game.Run(0.5f);
        const Rect screen{{}, game->Engine.World.System<Screen>().Size};
        for (const char* part : {"CheatWindow/Title", "CheatWindow/CloseButton", "CheatWindow/Frame"}) {
            const Rect rect = RectOf(game.Get(part)).ScreenRect();
            // The intersection equals the rectangle only when all of it lies on the screen. A part
            // reaching from 0 to 120 on a screen 100 wide would be cut to 100 and differ.
            EXPECT_EQ(rect.Intersection(screen), rect) << part << " at " << size.x << "x" << size.y;
        }
        EXPECT_TRUE(game.IsShown("CheatWindow/Scroll/ScrollBar"));
        EXPECT_THAT(game.Errors(), IsEmpty());
    }
}

TEST_F(OldCheatWindow, TheSlotEditorRefusesWhatTheIdCannotHoldAndWritesNothing) {
    Open();
    // Taken before the refused entries, to show afterwards that none of them reached the slots.
    const std::string slots = game.Text("AbTestUserId");
    // A refused slot must not leave the previous one chosen either, or the value would land there.
    for (const std::string slot : {"16", "-1", "x"}) {
        Replace("AbSlot", slot);
        EXPECT_THAT(game.Text("AbMessage"), HasSubstr("0 to 15")) << slot;
        Replace("AbSlotValue", "7");
        EXPECT_THAT(game.Text("AbMessage"), HasSubstr("slot from 0 to 15 first")) << slot;
    }
    // A valid slot clears the message and stays chosen, so the refusals below concern the value
    // alone. A slot is one byte of the id, hence the limit of 255.
    Replace("AbSlot", "2");
    EXPECT_EQ(game.Text("AbMessage"), "");
    for (const std::string value : {"256", "-1", "x"}) {
        Replace("AbSlotValue", value);
        EXPECT_THAT(game.Text("AbMessage"), HasSubstr("255")) << value;
    }
    game.ScreenshotIfAsked("old-cheat-window-refused-value");
    EXPECT_EQ(game.Text("AbTestUserId"), slots);

    Replace("AbSlot", "3");
    Replace("AbSlotValue", "255");
    EXPECT_EQ(game.Text("AbMessage"), "");
    // Only slot 3 changes, from 51 to 255. In the id this turns the fourth byte from 33 into ff.
    EXPECT_EQ(game.Text("AbTestUserId"), "0 17 34 255 68 85 102 119 136 153 170 187 204 221 238 255");
    ApplyAndQuit();
    EXPECT_EQ(game.ReadSave()->StatisticData.UserId, "001122ff-4455-6677-8899-aabbccddeeff");
}

TEST_F(OldCheatWindow, ATestsSlotOutsideTheIdIsRefusedAndAMalformedIdIsNotWrittenBack) {
    // Slot 16 is one past the last, as sixteen slots are numbered from 0 to 15. The file has to be
    // in place before Open, since the start reads it.
    game.Content.Write("configs/ab_test.json",
                       R"({"activeTests": [{"slot": 16, "configs": ["probe_a"], "branches": ["b1"]}]})");
    game.Content.Write("configs/cards.json", R"({"Cards": [{"Id": "Fire"}], "PlaceholderCards": []})");
    Open();
    // The start-up reads the slots too, and says so.
    EXPECT_TRUE(game.Logs.Contains("Ab test not contains slot: 16"));
    game.Logs.Clear();
    Window().BranchChanged(1);
    EXPECT_THAT(game.Text("AbMessage"), HasSubstr("Slot 16 is not in the user id"));
    EXPECT_EQ(game.Text("AbTestUserId"), "0 17 34 51 68 85 102 119 136 153 170 187 204 221 238 255");

    // One more byte makes 17 slots, so this id cannot be written back as 16.
    const std::string tooLong = std::string(KnownId) + "00";
    game.User().StatisticData.UserId = tooLong;
    // Hiding and showing the window makes it read the changed id again.
    WindowNode().SetActive(false);
    WindowNode().SetActive(true);
    game.Run(0.3f);
    game.Tap("ResetButton");
    EXPECT_THAT(game.Text("AbMessage"), HasSubstr("17 slots, not 16: nothing is written"));
    EXPECT_TRUE(game.IsShown("CheatWindow"));
    // Time for a late write or quit to happen, before the id is checked again.
    game.Run(1.5f);
    EXPECT_EQ(game.User().StatisticData.UserId, tooLong);
}

// A refusal quotes what was typed, cut to a line's worth at a whole character, and counts slots in words that agree.
TEST_F(OldCheatWindow, ARefusalQuotesALongEntryCutAndCountsOneSlotInTheSingular) {
    Open();
    // Of the 600 digits the message keeps 20 and ends them with an ellipsis.
    Replace("AbSlot", std::string(600, '9'));
    EXPECT_EQ(game.Text("AbMessage"), "\"99999999999999999999…\" is no slot: enter a whole number from 0 to 15");
    game.ScreenshotIfAsked("old-cheat-window-long-entry");
    Replace("AbSlot", "2");
    std::string kana;
    // Four characters ten times make 40, of which 20 are kept: five whole repeats. Each character
    // takes three bytes in UTF-8, so a cut counted in bytes could split one.
    for (int i = 0; i < 10; ++i)
        kana += "スロット";
    Replace("AbSlotValue", kana);
    EXPECT_EQ(game.Text("AbMessage"),
              "\"スロットスロットスロットスロットスロット…\" is no slot value: enter a whole number from 0 to 255");
    Replace("AbSlotValue", "x");
    EXPECT_EQ(game.Text("AbMessage"), "\"x\" is no slot value: enter a whole number from 0 to 255");

    // Two hex digits are one byte and therefore one slot, which gives the singular in the message.
    game.User().StatisticData.UserId = "ab";
    WindowNode().SetActive(false);
    WindowNode().SetActive(true);
    game.Run(0.3f);
    game.Tap("ResetButton");
    EXPECT_THAT(game.Text("AbMessage"), HasSubstr("holds 1 slot, not 16: nothing is written"));
    EXPECT_EQ(UserId(), "ab");
}

TEST_F(OldCheatWindow, GoldAndLocationEntriesChangeOnlyWhatTheyNameAndClose) {
    Open();
    const std::int64_t gold = game.User().UserCurrencyData.GetValue(CurrencyType::Soft);
    // Not a whole number, so no gold is added, yet the entry still closes the window.
    Enter(game, "GoldField", "12.5");
    EXPECT_FALSE(game.IsShown("CheatWindow"));
    EXPECT_EQ(game.User().UserCurrencyData.GetValue(CurrencyType::Soft), gold);

    // The entry before closed the window, so it is shown again for the valid one.
    WindowNode().SetActive(true);
    game.Run(0.3f);
    game.Get("GoldField").Get<TextInput>().SetText("");
    Enter(game, "GoldField", "50");
    EXPECT_EQ(game.User().UserCurrencyData.GetValue(CurrencyType::Soft), gold + 50);

    // An index that names no location would break every later battle.
    UserGameData& progress = game.User().GameData;
    for (const std::string index : {"99", "-1", "x"})
        Window().LocationIndexChanged(index);
    EXPECT_EQ(progress.CurrentLocationIndex, 0);
    // Makes sure that index 1 names a location; otherwise the call below would be one more
    // refusal.
    ASSERT_GT(progress.LocationsData.size(), 1u);
    Window().LocationIndexChanged("1");
    EXPECT_EQ(progress.CurrentLocationIndex, 1);
    // Choosing a location also raises the highest completed one, not just the current one.
    EXPECT_EQ(progress.MaxCompletedLocationIndex, 1);
}

TEST_F(OldCheatWindow, ABranchIsChosenByTheTestsOwnSlot) {
    game.Content.Write("configs/ab_test.json",
                       R"({"activeTests": [{"slot": 5, "configs": ["probe_a"], "branches": ["b1", "b2"]},
                                           {"slot": 2, "configs": ["probe_b", "probe_c"], "branches": ["x"]}]})");
    game.Content.Write("configs/cards.json", R"({"Cards": [{"Id": "Fire"}, {"Id": "ice"}], "PlaceholderCards": []})");
    Open();
    // The group is labelled with the test's slot, 5, and not with its place in the list.
    EXPECT_THAT(game.Texts("TestsDropdown"), ElementsAre("Group: 5"));
    EXPECT_EQ(game.Text("AbConfigs"), "probe_a ");
    // Slot 5 holds 85: 85 modulo 3 is branch 1.
    EXPECT_EQ(game.Text("BranchesDropdown"), "b1");

    // The argument is the place in the list, so 1 means the test on slot 2. Its branches are main
    // and x: 34 modulo 2 is 0, which is main, while slot 1's 17 would have given x.
    Window().GroupChanged(1);
    EXPECT_EQ(game.Text("AbConfigs"), "probe_b probe_c ");
    EXPECT_EQ(game.Text("BranchesDropdown"), "main"); // slot 2 holds 34, not slot 1's 17
    EXPECT_EQ(game.Text("AbTestUserId"), "0 17 34 51 68 85 102 119 136 153 170 187 204 221 238 255");

    Window().AddCardIdChanged("I");
    EXPECT_THAT(game.Get("AddCardsDropdown").Get<Dropdown>().Options(), ElementsAre("Fire", "ice"));
}

} // namespace
} // namespace Ember

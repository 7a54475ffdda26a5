/*
 * Checks that the cheat menu exists only where the settings allow it, and what its options do on
 * the home screen to balances, level, speed, clipboard and save. The gate tests start their own
 * games, while the HomeCheats fixture starts a developer build and opens the menu before each
 * test. Tests act through the debug console and then read the live user data, or the save where
 * the change must also have been stored.
 */
#include "App/Composition/BattleServices.h"
#include "Core/Flow/ISceneFlowManager.h"
#include "Core/Utils/VersionOrigin.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Ui/TextInput.h"
#include "UI/Cheat/CheatSupport.h"
#include "UI/GUI/Cheat/CheatFieldPanel.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Ember {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

TEST(CheatGate, AReleaseVersionHasNoCheatsAndHidesTheDicePanelsDebugArea) {
    // The settings are left alone here, so this is the case without cheats. The preference is
    // written before the start, so that the panel finds it when it is shown.
    GameDriver game({.CompletedLevels = 1, .BlankHome = true, .BeforeStart = [](GameInstaller& started) {
                         started.Engine.Preferences.SetString(CheatFieldPanel::DEBUG_INPUT_KEY, "remembered");
                     }});
    game.Start();
    EXPECT_FALSE(game.IsShown("CheatButton"));
    EXPECT_EQ(game->Cheats, nullptr);
    // The console itself exists even without the cheats; it just has no options.
    EXPECT_THAT(ConsoleOf(game).Options(), IsEmpty());

    game->View.Views.Show(UiPanel::DicePanel);
    game.Step();
    EXPECT_FALSE(game.IsShown("DebugPanel"));
    // Looked up from the panel's node, since the field sits in an area that is not shown. The
    // remembered text is loaded all the same.
    Node* input = game->View.Views.Get(UiPanel::DicePanel)->GetNode().FindDescendant("DebugInputField");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->Get<TextInput>().GetText(), "remembered");
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(CheatGate, TheDicePanelRemembersItsDebugTextAcrossStarts) {
    GameDriver game({.CompletedLevels = 1, .EditSettings = MakeDeveloperBuild, .BlankHome = true});
    game.Start();
    game->View.Views.Show(UiPanel::DicePanel);
    game.Run(0.5f);
    Enter(game, "DebugInputField", "wave 3");

    // The text must come through the restart by way of the preferences, as the panel is built
    // again afterwards.
    game.Restart();
    game->View.Views.Show(UiPanel::DicePanel);
    game.Run(0.5f);
    EXPECT_EQ(game.Text("DebugInputField"), "wave 3");
}

struct HomeCheats : testing::Test {
    HomeCheats() {
        // The cheat button can only be tapped once the game runs, so the start comes before the
        // menu.
        game.Start();
        OpenMenu(game);
    }
    void TearDown() override { EXPECT_THAT(game.Errors(), IsEmpty()); }

    std::int64_t Balance(CurrencyType type) const { return game.User().UserCurrencyData.GetValue(type); }

    DebugConsole& Console() const { return ConsoleOf(game); }

    GameDriver game{{.CompletedLevels = 1, .EditSettings = MakeDeveloperBuild, .BlankHome = true}};
};

TEST_F(HomeCheats, TheButtonOpensTheMenuWithoutTheBattlesOptions) {
    EXPECT_TRUE(Console().IsVisible());
    // The match is exact and in order, so adding, renaming or moving a home option means changing
    // this list. Unit and hero names are absent because they belong to the battle's menu.
    EXPECT_THAT(OptionNames(Console()), ElementsAre("Drop state", "Copy UserID", "Game Speed", "Toggle AutoPlay",
                                                    "Old Cheats", "Gold Amount", "Unit Keys Amount", "Hero Keys Amount",
                                                    "Exp", "Add Exp", "Level", "Set Level", "Win", "Win Wave", "Lose"));
    EXPECT_EQ(Console().Get("Gold Amount").Category, "_02_Resources");
    const auto& gold = std::get<DebugValue<int>>(Console().Get("Gold Amount").Kind);
    EXPECT_EQ(gold.Increment, 100);
    EXPECT_EQ(gold.Max, std::numeric_limits<int>::max());
    // The option shows the level to be played next: one completed level gives 2.
    EXPECT_EQ(ValueOf<int>(Console(), "Level"), 2);
}

TEST_F(HomeCheats, CurrencyOptionsAddTheWholeValueEntered) {
    std::vector<RewardSource> sources;
    // The subscription has to stay in scope, or the changes below would go unrecorded.
    Subscription watch = game.User().UserCurrencyData.MoneyAmountChanged.Subscribe(
        [&sources](CurrencyType, std::int64_t, std::int64_t, const std::string&, RewardSource source) {
            sources.push_back(source);
        });
    const std::int64_t gold = Balance(CurrencyType::Soft);
    const std::int64_t keys = Balance(CurrencyType::Hero_Keys);
    ASSERT_EQ(ValueOf<int>(Console(), "Gold Amount"), gold);

    // The field starts at the balance, and the whole entry is then added to it. With 300 gold, 400
    // is entered and 700 results, which is 2 * 300 + 100.
    Console().SetValue("Gold Amount", static_cast<int>(gold + 100));
    Console().SetValue("Hero Keys Amount", static_cast<int>(keys + 1));
    Console().SetValue("Unit Keys Amount", -5); // below the range
    EXPECT_EQ(Balance(CurrencyType::Soft), 2 * gold + 100);
    EXPECT_EQ(Balance(CurrencyType::Hero_Keys), 2 * keys + 1);
    EXPECT_THAT(sources, Contains(RewardSource::CHEAT_WINDOW));
    // Says that no other source was recorded. It would also hold for an empty list, which the line
    // before rules out.
    EXPECT_THAT(sources, Not(Contains(Not(RewardSource::CHEAT_WINDOW))));
    EXPECT_EQ(game.ReadSave()->UserCurrencyData.GetValue(CurrencyType::Soft), 2 * gold + 100);
}

TEST_F(HomeCheats, SetLevelStoresTheLevelBeforeTheOneEnteredAndNeverBelowNone) {
    // Pressed without an edit, the shown 2 stores 1 completed level, so the progress does not
    // change.
    Console().Press("Set Level");
    EXPECT_EQ(game.User().MaxCompletedLevel, 1);
    EXPECT_FALSE(Console().IsVisible());

    // The stored number is one less than the entry: 5 stores 4. For 0 that would be -1 and for -3
    // it would be -4, and both are held at 0. The press closes the menu, so each round opens it
    // again.
    for (const auto& [entered, stored] : {std::pair(5, 4), std::pair(0, 0), std::pair(-3, 0)}) {
        OpenMenu(game);
        Console().SetValue("Level", entered);
        Console().Press("Set Level");
        EXPECT_EQ(game.ReadSave()->MaxCompletedLevel, stored) << entered;
    }
}

TEST_F(HomeCheats, CopiesTheUserIdAndSetsOnlyFiniteGameSpeeds) {
    Console().Press("Copy UserID");
    EXPECT_EQ(game.Machine.Facilities.ClipboardText, game.User().StatisticData.UserId);
    EXPECT_FALSE(Console().IsVisible());

    Console().SetValue("Game Speed", 2.5f);
    // NaN compares false with everything, so a check for negative speeds alone would not keep it
    // out. The speed must stay at the 2.5 set before.
    for (const float bad : {-1.0f, NAN, INFINITY})
        Console().SetValue("Game Speed", bad);
    EXPECT_EQ(game->Engine.Scheduler.TimeScale(), 2.5f);
    EXPECT_EQ(ValueOf<float>(Console(), "Game Speed"), 2.5f);
}

TEST_F(HomeCheats, BattleCheatsDoNothingOnTheHomeScreen) {
    for (const char* name : {"Win", "Lose", "Win Wave"})
        Console().Press(name);
    // Longer than the second that Win and Lose take in a battle to show their result, so a late
    // window would be caught too.
    game.Run(2.0f);
    EXPECT_FALSE(game->View.Views.IsShowingAnyWindow());
    EXPECT_EQ(game->Battle->Level.LevelState.CurrentBattleState.Get(), BattleState::Deploy);
    EXPECT_FALSE(Console().IsVisible());
}

TEST_F(HomeCheats, AutoPlaySpeedsTheGameUpUntilTheHomeScreenIsShownAgain) {
    Console().Press("Toggle AutoPlay");
    EXPECT_TRUE(game->Cheats->Controller->IsAutoPlay);
    EXPECT_EQ(game->Engine.Scheduler.TimeScale(), 10.0f);
    EXPECT_FALSE(Console().IsVisible());

    // Raises the scene event by hand, without a real scene change. The event alone must switch
    // autoplay off and bring the speed from 10 back to 1.
    game->View.SceneFlow.OnAfterShow.Raise(Scene::Meta);
    EXPECT_FALSE(game->Cheats->Controller->IsAutoPlay);
    EXPECT_EQ(game->Engine.Scheduler.TimeScale(), 1.0f);
}

TEST_F(HomeCheats, DropStateSavesAFreshPlayerAndQuits) {
    // A copy and not a reference, because dropping the state replaces the ids that are compared
    // below.
    const StatisticData before = game.User().StatisticData;
    // The level and the preference give the drop something to erase; without them the checks on
    // the save would prove little.
    game.User().MaxCompletedLevel = 7;
    game->Engine.Preferences.SetString(CheatFieldPanel::DEBUG_INPUT_KEY, "gone");
    int quits = 0;
    Subscription quit = game->QuitRequested.Subscribe([&quits] { ++quits; });

    Console().Press("Drop state");
    game.Run(0.5f);
    // The quit must not come at once: none after half a second, then one within the next three.
    EXPECT_EQ(quits, 0);
    ASSERT_TRUE(game.RunUntil([&quits] { return quits == 1; }, 3.0f));

    const std::unique_ptr<UserData> saved = game.ReadSave();
    EXPECT_EQ(saved->MaxCompletedLevel, 0);
    EXPECT_NE(saved->StatisticData.UserId, before.UserId);
    EXPECT_NE(saved->StatisticData.deviceId, before.deviceId);
    EXPECT_FALSE(saved->StatisticData.deviceId.empty());
    // The fresh player counts as installed with the running version, in both version fields.
    EXPECT_EQ(saved->Version, game->Engine.Version.GetIntAppVersion());
    EXPECT_EQ(saved->StatisticData.installVersion, game->Engine.Version.GetIntAppVersion());
    EXPECT_FALSE(game->Engine.Preferences.HasKey(CheatFieldPanel::DEBUG_INPUT_KEY));
}

TEST_F(HomeCheats, F12SavesTheScreenOverTheLastScreenshot) {
    Input& input = game->Engine.World.System<Input>();
    const auto file = game.Folders.PersistentData() / "Screenshot.png";
    // Each round presses and releases with a step after each, so that the second press counts as a
    // new one. Both write to the same path, and the two log lines show that the existing file did
    // not stop the second.
    for (int press = 0; press < 2; ++press) {
        input.SetKey(Key::F12, true);
        game.Step();
        input.SetKey(Key::F12, false);
        game.Step();
    }
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(game.Logs.Count("Скриншот сохранён: " + file.string()), 2);
}

} // namespace
} // namespace Ember

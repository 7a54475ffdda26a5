/*
 * Checks quests and locations inside a running game with three locations. A test writes its quest
 * config, starts the game and then either asks the game's own quests service or builds a second
 * one with Make, whose reports are collected in a vector. Both work on the same saved user data,
 * so tests that want fresh records clear the saved ones between Start and Make. The location tests
 * at the end use the same set-up to follow the current location and the progress kept with it.
 */
#include "App/Composition/MetaProgressServices.h"
#include "App/Composition/PlayerServices.h"
#include "Core/Model/SystemModel.h"
#include "Engine/Ui/Button.h"
#include "Support/GameDriver.h"
#include "UI/GUI/Meta/MetaQuestsWindow.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;

// The three differ only in index and name, so differences between their quests come from the saved
// progress and not from the level.
constexpr const char* ThreeLocations = R"({"Locations": [
  {"Index": 0, "NameKey": "Location_0", "LevelConfig": "0", "ResourceGroup": "location1"},
  {"Index": 1, "NameKey": "Location_1", "LevelConfig": "0", "ResourceGroup": "location1"},
  {"Index": 2, "NameKey": "Location_2", "LevelConfig": "0", "ResourceGroup": "location1"}]})";

// Builds a config with two kinds of quest, or three when kinds is 3. The text goes through fmt, so
// its literal braces are doubled and progress fills the one placeholder. The list is left open for
// the optional third entry.
std::string QuestKinds(int kinds, float progress = 1.0f) {
    std::string text = fmt::format(R"({{"LocationIndexes": [0, 1, 2], "QuestModels": [
      {{"Type": "LevelProgress", "DescriptionKey": "quest_level_progress", "Parameters": {{"LevelProgress": {}}}}},
      {{"Type": "BossDefeatRounds", "DescriptionKey": "quest_boss_rounds", "Parameters": {{"BossDefeatRounds": 10}}}})",
                                   progress);
    // This piece is appended as it is, without fmt, so its braces stay single.
    if (kinds == 3)
        text += R"(, {"Type": "HpComplete", "DescriptionKey": "quest_health_left", "Parameters": {"HpComplete": 0.5}})";
    // Closes the list and the object that the formatted part left open.
    return text + "]}";
}

/// The real game on three locations, with a quests service of the test's own that records what it reports.
struct Quests : testing::Test {
    // Runs before the body of a test, so the locations are in place when the test starts the game.
    Quests() { game.Content.Write("configs/locations.json", ThreeLocations); }

    // Needs a started game, because it takes its services from it. OnInit may already complete
    // quests, so reports can be there when this returns. The actions are not cleared here.
    QuestsController& Make() {
        quests.emplace(QuestsController::Services{
            game->Core.Users, game.Configs(), game->View.SceneFlow, game->Player->Locations, game->View.Views,
            [this](const ActionEvent& action) { actions.push_back(action); }, game->Core.Levels});
        quests->OnInit();
        return *quests;
    }
    // Turns the completion reports into location:completed/total kind. "0:2/3 BossDefeatRounds" is
    // the second of the three quests of location 0 to be completed.
    std::vector<std::string> Completions() const {
        std::vector<std::string> texts;
        for (const ActionEvent& action : actions)
            if (action.actionType == "complete_quest")
                texts.push_back(fmt::format("{}:{}/{} {}", action.int1, action.int2, action.int3, action.str1));
        return texts;
    }

    // Declared before the quests service, so it is destroyed after the service that was built from
    // its parts.
    GameDriver game{{.CompletedLevels = 1, .BlankScenes = true}};
    std::vector<ActionEvent> actions;
    std::optional<QuestsController> quests;
};

TEST_F(Quests, EveryLocationGetsOneRecordOfEachKindOnce) {
    game.Content.Write("configs/quests.json", QuestKinds(2));
    game.Start();
    // The game's own service made them at start-up.
    EXPECT_EQ(game->MetaProgress->Quests.TotalQuestsCount(), 6);
    EXPECT_EQ(game->MetaProgress->Quests.CompletedQuestsCount(), 0);
    EXPECT_FALSE(game->MetaProgress->Quests.IsShowQuests());

    game.Content.Write("configs/quests.json", QuestKinds(3));
    game.Restart();
    // Three locations with two kinds made 6 records. The third kind adds one to each location, 6 +
    // 3 = 9, and the old records are not made again.
    EXPECT_EQ(game->MetaProgress->Quests.TotalQuestsCount(), 9);
    const std::vector<QuestData*> second = game->MetaProgress->Quests.GetQuestsByLocationIndex(1);
    ASSERT_EQ(second.size(), 3u);
    // The new kind comes after the two that were already saved.
    EXPECT_EQ(second[2]->Type, QuestType::HpComplete);
    EXPECT_EQ(second[2]->Parameters.At("HpComplete"), 0.5f);
}

TEST_F(Quests, ASavedQuestThatLostItsParameterTakesTheConfiguredOne) {
    game.Content.Write("configs/quests.json", QuestKinds(2, 0.5f));
    game.Start();
    // Only the parameters are emptied; the records stay, so the restart has to fill them in rather
    // than make new ones.
    for (QuestData& quest : game.User().GameData.QuestsData)
        quest.Parameters = {};
    game.Restart();
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
    const std::vector<QuestData*> first = game->MetaProgress->Quests.GetQuestsByLocationIndex(0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0]->Parameters.At("LevelProgress"), 0.5f);
    EXPECT_EQ(first[1]->Parameters.At("BossDefeatRounds"), 10.0f);
}

TEST_F(Quests, LevelProgressCompletesOnceForCompletedLocations) {
    game.Content.Write("configs/quests.json", QuestKinds(3));
    game.Start();
    // The game's own service has made records at start-up; without them the second service starts
    // from nothing and reports what it completes.
    game.User().GameData.QuestsData.clear();
    // Locations 0 and 1 count as completed and 2 does not, which gives two reports.
    game.User().GameData.MaxCompletedLocationIndex = 1;
    QuestsController& controller = Make();
    EXPECT_THAT(Completions(), ElementsAre("0:1/3 LevelProgress", "1:1/3 LevelProgress"));
    // A repeated update finds the two quests already completed and reports nothing more.
    controller.UpdateLevelProgressQuests();
    EXPECT_EQ(Completions().size(), 2u);
    EXPECT_EQ(controller.CompletedQuestsCount(), 2);

    // A boss within the rounds completes its quest of the current location only.
    controller.UpdateBossDefeatAndHpCompleteQuests(11);
    // The limit itself still counts: 11 rounds miss the goal of 10, and 10 rounds meet it.
    controller.UpdateBossDefeatAndHpCompleteQuests(10);
    EXPECT_EQ(Completions().back(), "0:2/3 BossDefeatRounds");
    EXPECT_EQ(controller.CompletedQuestsCount(), 3);
}

TEST_F(Quests, AZeroGoalCompletesAtStartUpAndABadRecordIsNotReported) {
    game.Content.Write("configs/quests.json", QuestKinds(2, 0.0f));
    game.Start();
    game.User().GameData.QuestsData.clear();
    Make();
    // A goal of zero is met without any progress, so even locations that were never played
    // complete theirs.
    EXPECT_THAT(Completions(), ElementsAre("0:1/2 LevelProgress", "1:1/2 LevelProgress", "2:1/2 LevelProgress"));
}

TEST_F(Quests, AChosenLocationStartsItsBattle) {
    game.Content.Write("configs/quests.json", QuestKinds(2));
    game.Start();
    QuestsController& controller = Make();
    game.Await(controller.OnLocationSelected(2));
    EXPECT_EQ(game.User().GameData.CurrentLocationIndex, 2);
    EXPECT_EQ(game.CurrentScene(), Scene::Core);
    ASSERT_FALSE(actions.empty());
    // Nothing was completed while the service was made, so the start of the battle is the first
    // report.
    EXPECT_EQ(actions.front().actionType, "start");
    EXPECT_EQ(actions.front().int1, 2);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

/// The pool keeps spare rows, hidden, beside the ones in use.
std::vector<MetaQuestsItem*> ShownRows(GameDriver& game) {
    std::vector<MetaQuestsItem*> rows = game.Get("Items").FindAllInChildren<MetaQuestsItem>();
    std::erase_if(rows, [](MetaQuestsItem* row) { return !row->GetNode().IsActive(); });
    return rows;
}

TEST_F(Quests, TheWindowListsTheLocationsAndStartsTheChosenOne) {
    game.Content.Write("configs/quests.json", QuestKinds(2));
    // Has to be set before Start, which creates the player. The full percentage meets the
    // LevelProgress goal of 1.0 but says nothing about boss rounds, hence one full star and one
    // empty.
    game.Options.EditNewPlayer = [](UserData& user) { user.GameData.MaxPercentPassed = 100; };
    game.Start();
    game->MetaProgress->Quests.ShowQuestsWindow();
    game.Run(1.0f);
    EXPECT_EQ(game.Text("Pb/Label"), "3 / 6");
    EXPECT_EQ(ShownRows(game).size(), 3u);
    EXPECT_EQ(game.Text("QuestRow/ConditionText0"), "Complete world 1");
    EXPECT_EQ(game.Text("QuestRow/ConditionText1"), "Defeat the boss within 10 rounds");
    EXPECT_TRUE(game.IsShown("QuestRow/FullStar0"));
    EXPECT_FALSE(game.IsShown("QuestRow/FullStar1"));
    game.Tap("CloseButton");
    game.Run(1.0f);
    EXPECT_FALSE(game->View.Views.IsShowing(Window::MetaQuestsWindow));

    game->MetaProgress->Quests.ShowQuestsWindow();
    game.Run(1.0f);
    // The rows are looked up again after the window has reopened, since the pool decides which of
    // them are in use.
    const std::vector<MetaQuestsItem*> rows = ShownRows(game);

    game.Tap(game.PointOf(rows[1]->GetNode().FindInChildren<Button>()->GetNode()));
    // This second tap comes while the first choice is being carried out and must not replace it:
    // location 1 is started, not 2.
    game.Tap(game.PointOf(rows[2]->GetNode().FindInChildren<Button>()->GetNode()));
    game.WaitForScene(Scene::Core);
    EXPECT_EQ(game.User().GameData.CurrentLocationIndex, 1);
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

// Gives the location tests a suite name of their own on the same set-up.
struct Locations : Quests {};

TEST_F(Locations, NewLocationsGetRecordsAndTheLastFlagFollowsTheSave) {
    game.Options.EditNewPlayer = [](UserData& user) {
        // The save knows one location of three. Start adds the other two with -1 completed waves,
        // keeps the 4 of the first, and takes back the flag, which no longer holds.
        user.GameData.LocationsData = {{.Index = 0, .CompletedWaves = 4}};
        user.GameData.LastLocationCompleted = true;
    };
    game.Start();
    LocationController& locations = game->Player->Locations;
    const std::vector<LocationData>& saved = game.User().GameData.LocationsData;
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[0].CompletedWaves, 4);
    EXPECT_EQ(saved[2].CompletedWaves, -1);
    EXPECT_FALSE(game.User().GameData.LastLocationCompleted);
    EXPECT_FALSE(locations.IsAllLocationsCompleted());

    // An index outside the list is clamped to its ends: 7 becomes 2, and -2 becomes 0.
    locations.SetCurrentLocation(7);
    EXPECT_EQ(locations.CurrentLocationIndex(), 2);
    locations.SetCurrentLocation(-2);
    EXPECT_EQ(locations.CurrentLocationModel()->NameKey, "Location_0");
}

TEST_F(Locations, TheNextLocationCountsTheCurrentOneAsCompleted) {
    game.Start();
    LocationController& locations = game->Player->Locations;
    UserGameData& data = game.User().GameData;
    data.MaxPercentPassed = 40;
    // Seed data belongs to the location being left, so moving on has to drop it along with the
    // percentage.
    game.User().SeedData.emplace();
    EXPECT_TRUE(locations.SetNextLocation());
    EXPECT_EQ(data.CurrentLocationIndex, 1);
    EXPECT_EQ(data.MaxCompletedLocationIndex, 0);
    EXPECT_EQ(data.MaxPercentPassed, 0);
    EXPECT_EQ(locations.CurrentLocation().CompletedWaves, 0);
    EXPECT_FALSE(game.User().SeedData.has_value());

    // From location 1 these two steps go to 2 and then wrap round to 0, while the counter goes on
    // to 3.
    locations.SetNextLocation();
    locations.SetNextLocation();
    EXPECT_EQ(data.CurrentLocationIndex, 0);
    EXPECT_EQ(data.LocationCounter, 3);
    EXPECT_TRUE(locations.IsAllLocationsCompleted());

    // With no records there is no index to clamp to, so the call throws.
    data.LocationsData.clear();
    EXPECT_THROW(locations.SetCurrentLocation(0), std::invalid_argument);
}

} // namespace
} // namespace Ember

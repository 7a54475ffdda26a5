/*
 * Plays the whole game through GameDriver, from launch to quit, and judges it by what a player or
 * the disk would show: the scene, the logged errors, the visible windows and the save file. A test
 * first sets options and writes content or patch files, because the start-up reads them, then
 * either calls Start or takes Launch and FinishStartUp apart to act in between. The later tests
 * use the same driver to check which configuration file wins and which level gets loaded. Restart
 * and Quit matter as much as Start here, since several rules concern what one run leaves for the
 * next.
 */
#include "Core/Model/LevelConfig.h"
#include "Core/Model/SystemModel.h"
#include "Core/Server/ExpansionLoaders.h"
#include "Engine/Data/Files.h"
#include "Support/GameDriver.h"
#include "Support/OnlineFixture.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* FailureText = "Loader/Failure";

// Call it before the game starts. The name comes without its extension, and a repeated call is
// fine, as create_directories accepts a folder that is already there.
void InstallPatchFile(const GameDriver& game, const std::string& name, std::string_view text) {
    const auto folder = game.Folders.PersistentData() / "updates/1000000";
    std::filesystem::create_directories(folder);
    WriteFile(folder / (name + ".json"), text);
}

/// A "locations" file that can be told by its one location's name.
std::string Locations(std::string_view name) {
    // Doubled braces are fmt's escape for single ones, so "c" gives {"Locations": [{"NameKey":
    // "c", "LevelConfig": "7_b"}]}. The name goes in unescaped and must not hold quotes or
    // backslashes.
    return fmt::format(R"({{"Locations": [{{"NameKey": "{}", "LevelConfig": "7_b"}}]}})", name);
}

std::string FirstLocation(const GameDriver& game) {
    return game.Configs().LocationsModel.Locations.at(0).NameKey;
}

TEST(StartUpTest, ANewPlayerConsentsAndLandsInTheFirstBattle) {
    GameDriver game({.SkipConsent = false, .BlankScenes = true});
    game.Launch();
    game.WaitFor("AcceptPolicy");
    // Running on without a tap shows that the start-up waits for the answer: no scene may come up
    // by itself.
    game.Run(3);
    EXPECT_EQ(game.CurrentScene(), Scene::NONE);

    game.Tap("AcceptPolicy/AcceptButton");
    ASSERT_EQ(game.FinishStartUp(), Runner::Status::Started) << testing::PrintToString(game.Errors());
    EXPECT_EQ(game.CurrentScene(), Scene::Core);
    EXPECT_FALSE(game.IsShown("Loader"));
    EXPECT_TRUE(game.Logs.Contains("Locale: game is installed"));
    EXPECT_THAT(game.Logs.Lines(LogKind::Warning), IsEmpty());

    // Finding the same id after the restart proves that the second run read the first one's save
    // instead of making a new player.
    const std::string userId = game.User().StatisticData.UserId;
    game.Restart();
    EXPECT_FALSE(game.Logs.Contains("Need Show GDPR Window"));
    EXPECT_TRUE(game.Logs.Contains("Locale: update locale"));
    EXPECT_EQ(game.User().StatisticData.UserId, userId);
    EXPECT_THAT(game.Errors(), IsEmpty());
}

TEST(StartUpTest, MilestonesComeOnceAndInOrder) {
    // Locals are destroyed in reverse order, so this list outlives the game and the subscriptions,
    // whose handlers hold a reference to it.
    std::vector<std::string> heard;
    Subscriptions subscriptions;
    GameDriver game({.CompletedLevels = 1, .BlankScenes = true});
    game.Launch();
    // Builds a handler that records the milestone with whether the unit configs are filled at that
    // moment. The name is captured by value because the parameter is gone once note returns.
    const auto note = [&](const char* name) {
        return [&, name] { heard.push_back(fmt::format("{} {}", name, !game.Configs().UnitsConfigs.Configs.empty())); };
    };
    // The subscriptions come after Launch and before FinishStartUp, and in the reverse of the
    // expected order, so the order heard cannot stem from the order of subscribing.
    RunnerEvents& milestones = game->Engine.Milestones;
    subscriptions += milestones.OnAfterInit.Subscribe(note("after"));
    subscriptions += milestones.OnInit.Subscribe(note("init"));
    subscriptions += milestones.OnStateLoaded.Subscribe(note("state"));
    game.FinishStartUp();

    // ElementsAre also fixes the count, so a milestone raised twice fails. The user state arrives
    // before the configs: a handler of OnStateLoaded cannot use them yet.
    EXPECT_THAT(heard, ElementsAre("state false", "init true", "after true"));
    EXPECT_EQ(game.CurrentScene(), Scene::Meta);
    EXPECT_EQ(game.User().LevelData, nullptr);
}

TEST(StartUpTest, AnUpdatedPlayTestBuildMigratesAndAsksNoConsent) {
    GameDriver game({.BlankScenes = true});
    game.Start();
    // With the remembered answer deleted and SkipConsent off, the changed version is what has to
    // keep the consent window away.
    game->Engine.Preferences.DeleteKey("AcceptPolicy");
    game.Options.SkipConsent = false;
    game.Options.EditSettings = [](Settings& settings) { settings.Version = "1.2.0"; };
    game.Restart();

    EXPECT_TRUE(game.Logs.Contains("Locale: after update game"));
    // The version text 1.2.0 set above has to come back from the user data as the number 1002000.
    EXPECT_EQ(game.User().Version, 1002000);
}

// An armed content-pack loader listens for the game coming online, to fetch its packs then. The start-up arms every
// loader but in a play-test build, whose loaders fetch nothing by themselves.
TEST(StartUpTest, OnlyABuildThatIsNoPlayTestArmsTheContentPackLoaders) {
    // 1.0.1 arms and 1.1.1 does not, so the middle number decides and the last one has no say.
    for (const auto& [version, armed] :
         {std::pair{"1.0.0", true}, {"1.0.1", true}, {"1.1.0", false}, {"1.1.1", false}}) {
        // Declared before the game, so that it outlives the loader that is given it, and made anew
        // for each version, so that no handler is left over from the previous one.
        SwitchedServer server;
        GameDriver game({.EditSettings = [version](Settings& settings) { settings.Version = version; },
                         .BlankScenes = true,
                         .BeforeStart =
                             [&server](GameInstaller& installer) {
                                 installer.Server.Expansions.AddLoader(std::make_unique<LevelsExpansionsController>(
                                     BaseAutoLoader::Services{installer.Server.Expansions, installer.View.SceneFlow,
                                                              server, installer.Core.Resources},
                                     installer.Core.Users, installer.Core.Configs));
                             }});
        game.Start();
        EXPECT_EQ(server.InternetStateChanged.HasHandlers(), armed) << version;
        EXPECT_THAT(game.Errors(), IsEmpty()) << version;
    }
}

TEST(StartUpTest, PauseAndQuitLeaveTheLatestStateOnTheDisk) {
    GameDriver game({.BlankScenes = true});
    game.Start();
    // Reads the file afresh at each call, so the checks see the disk and not the game's memory.
    const auto savedTries = [&game] {
        return ParseUserData(ReadTextFile(game.Folders.Files() / "state.json"), "save")->LevelTryCount;
    };

    game.User().LevelTryCount = 7;
    // No save was requested for the 7, so the pause itself has to write it.
    game->SetPaused(true);
    EXPECT_EQ(savedTries(), 7);

    game->SetPaused(false);
    // The save is requested while the count is still 7 and the count changes afterwards. Quitting
    // must write the value of that moment, 8, not the one at the request.
    game->Core.Users.RequestSave();
    game.User().LevelTryCount = 8;
    game.Quit();
    EXPECT_EQ(savedTries(), 8);
    EXPECT_TRUE(game.Logs.Contains("Application Quit"));
}

TEST(StartUpTest, TheGameCanBeClosedAtAnyStepOfIt) {
    GameDriver game({.BlankScenes = true});
    // Begins with zero steps, a quit straight after the launch. The driver is shared by all
    // rounds, so a launch also meets whatever the cut-short run before it left behind.
    for (int steps = 0; steps < 12; ++steps) {
        game.Launch();
        game.Step(steps);
        game.Quit();
        EXPECT_THAT(game.Errors(), IsEmpty()) << steps;
    }
    game.Start();
}

// A scene listener's failure ends the start-up only while the loader still covers the screen.
TEST(StartUpTest, AFailureOnceTheFirstSceneIsUpLeavesTheGamePlayingAndSaving) {
    const struct {
        // Picks the event whose listener throws. Going by the expected results, OnAfterShow is
        // raised while the loader still covers the screen and OnPreAfterShow once it is gone,
        // whatever the names suggest.
        Event<Scene> ISceneFlowManager::* Event;
        Runner::Status Status;
    } cases[] = {{&ISceneFlowManager::OnAfterShow, Runner::Status::Failed},
                 {&ISceneFlowManager::OnPreAfterShow, Runner::Status::Started}};
    for (const auto& [event, status] : cases) {
        GameDriver game({.CompletedLevels = 1, .BlankScenes = true});
        Subscriptions listening;
        // Subscribes once the game is composed but before it starts, as the first scene is shown
        // during the start-up.
        game.Options.BeforeStart = [&listening, event](GameInstaller& composed) {
            listening += (composed.View.SceneFlow.*event).Subscribe([](Scene) {
                throw std::runtime_error("a careless listener");
            });
        };
        game.Launch();
        ASSERT_EQ(game.FinishStartUp(), status);
        EXPECT_THAT(game.Errors(), Contains(HasSubstr("a careless listener")));
        game.Run(1);
        EXPECT_EQ(game.IsShown(FailureText), status == Runner::Status::Failed);

        game.User().LevelTryCount = 7;
        game->SetPaused(true);
        const auto save = game.ReadSave();
        // After a failure there may be no save at all or an older one; both count as "not saved",
        // hence the null check inside the comparison.
        EXPECT_EQ(save && save->LevelTryCount == 7, status == Runner::Status::Started);
    }
}

// One way to spoil a single content file, with a piece of the error that must name it.
struct Damage {
    // Becomes the end of the test's name, so it has to be unique and made of letters and digits.
    const char* Name;
    const char* Path;
    const char* Text; // null: the file is lost
    const char* Error;
};

class FailedStartUpTest : public testing::TestWithParam<Damage> {};

TEST_P(FailedStartUpTest, NamesTheCauseTellsThePlayerAndSavesNothingMore) {
    GameDriver game({.BlankScenes = true});
    if (const Damage& damage = GetParam(); damage.Text)
        game.Content.Write(damage.Path, damage.Text);
    else
        game.Content.Lose(damage.Path);
    game.Launch();

    ASSERT_EQ(game.FinishStartUp(), Runner::Status::Failed);
    EXPECT_THAT(game.Errors(), Contains(HasSubstr(GetParam().Error)));
    game.WaitFor(FailureText, 1);
    EXPECT_THAT(game.Text(FailureText), HasSubstr("could not load"));
    EXPECT_EQ(game.CurrentScene(), Scene::NONE);

    game.ReadSave();
    // With the file out of the way, a save found after Quit could only have been written by Quit.
    // Removing a file that does not exist is no error.
    std::filesystem::remove(game.Folders.Files() / "state.json");
    game.Quit();
    EXPECT_EQ(game.ReadSave(), nullptr);
}

// Rows with null lose a file. The others leave one that cannot be used: "{" and "junk" are not
// JSON, while "[]" and {"Configs": 3} are JSON of the wrong shape.
INSTANTIATE_TEST_SUITE_P(, FailedStartUpTest,
                         testing::Values(Damage{"ConfigsGroup", "configs/bank.json", nullptr, "resource group configs"},
                                         Damage{"CoreGroup", "sprites/icons/placeholder.png", nullptr,
                                                "resource group core"},
                                         Damage{"FontsGroup", "fonts/text_bold.otf", nullptr, "resource group fonts"},
                                         Damage{"EnglishTable", "locale/en.bytes", nullptr, "en.bytes"},
                                         Damage{"Root", "configs/main.json", "{", "main"},
                                         Damage{"DefaultState", "configs/state.json", "[]", "state"},
                                         Damage{"Part", "configs/heroes.json", R"({"Configs": 3})", "heroes"},
                                         Damage{"FirstLevel", "levels/0.json", "junk", "level 0"}),
                         [](const auto& test) { return test.param.Name; });

TEST(ConfigsTest, APatchReplacesFilesUnlessItsOwnCannotBeRead) {
    GameDriver game({.BlankScenes = true});
    // The good patch lies beside the broken ones, to show that a broken file is skipped by itself
    // and does not discard the whole update.
    InstallPatchFile(game, "locations", Locations("patched"));
    const std::pair<const char*, const char*> broken[] = {
        {"main", "{"},       {"units", R"({"Configs": [1]})"}, {"heroes", "null"},
        {"state", "[1, 2]"}, {"fill_state", "junk"},           {"0", R"({"LevelConfig": {"Waves": 3}})"},
    };
    for (const auto& [name, text] : broken)
        InstallPatchFile(game, name, text);
    game.Start();

    EXPECT_EQ(FirstLocation(game), "patched");
    EXPECT_FALSE(game.Configs().UnitsConfigs.Configs.empty());
    EXPECT_FALSE(game.User().LevelData->LevelConfig.Waves.empty());
    // The space after the name keeps a longer name with the same beginning from matching.
    for (const auto& [name, text] : broken)
        EXPECT_THAT(game.Errors(), Contains(HasSubstr(fmt::format("Soft update file {} ", name))));
}

TEST(ConfigsTest, AMissingPartIsNotFilledFromAnotherPartsFile) {
    GameDriver game({.BlankScenes = true});
    // The name begins like that of another part, units, whose file stays in place; a lookup by the
    // beginning of a name would wrongly fill this model.
    game.Content.Remove("configs/units_localize.json");
    game.Start();

    EXPECT_THAT(game.Errors(),
                ElementsAre("[IConfigsController] Model UnitsLocalizeConfig, with path: units_localize is empty"));
    EXPECT_TRUE(game.Configs().UnitsLocalizeConfig.Configs.empty());
}

TEST(ConfigsTest, TheUserIdChoosesEachTestsBranch) {
    GameDriver game({.BlankScenes = true});
    game.Content.Write("configs/locations.json", Locations("control"));
    game.Content.Write("configs/locations_c.json", Locations("c"));
    game.Content.Write("configs/ab_test.json", R"({"activeTests": [
        {"slot": 1, "configs": ["locations", "units_levels"], "branches": ["_b", "_c"]},
        {"slot": 16, "configs": ["bank"], "branches": ["_b"]}]})");
    game.Start();

    // 200, 201 and 202 fall into the branches 2, 0 and 1; the last has no file of its own.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"c8", "_c", "c"}, {"c9", "", "control"}, {"ca", "_b", "control"}};
    for (const auto& [slot, postfix, location] : cases) {
        // Slots are the id's bytes in hexadecimal. For "c8" the id starts 0a c8, so slot 0 is 10
        // and slot 1 is 200; the last byte, ff, is the user group 255. Two branches and the
        // control make three choices: 200 % 3 = 2 gives "_c", 201 % 3 = 0 the control, 202 % 3 = 1
        // "_b".
        game.User().StatisticData.UserId = fmt::format("0a{}0000-0000-0000-0000-0000000000ff", slot);
        game.Restart();
        const ABTestController& tests = game->Core.ABTests;
        EXPECT_EQ(tests.GetConfigPostfix("units_levels"), postfix);
        EXPECT_EQ(FirstLocation(game), location);
        EXPECT_EQ(tests.GetValueBySlot(0), 10);
        EXPECT_EQ(tests.GetUserGroup(), 255);
        // An id has 16 bytes, slots 0 to 15, so the test on slot 16 is reported while the one on
        // slot 1 goes on working.
        EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("Ab test not contains slot: 16")));
    }
}

TEST(StartLevelTest, FindsLevelsByProgressLocationNameAndPath) {
    GameDriver game({.CompletedLevels = 12, .BlankScenes = true});
    // The mark becomes the first wave's Index, by which loaded() tells which file was read.
    const auto level = [](int mark) {
        return fmt::format(R"({{"LevelConfig": {{"Waves": [{{"Index": {}}}]}}}})", mark);
    };
    const auto loaded = [&game] { return game.User().LevelData->LevelConfig.Waves.at(0).Index; };
    game.Content.Write("configs/locations.json", Locations("here"));
    for (const int number : {3, 7, 9})
        game.Content.Write(fmt::format("levels/{}.json", number), level(number));
    // Lies outside the content folder and has its extension in capitals, so neither may keep a
    // level from loading by path.
    const auto outside = game.Folders.Root / "mine.JSON";
    WriteFile(outside, level(50));
    game.Start();
    StartLevelController& levels = game->Core.Levels;

    EXPECT_TRUE(game.Await(levels.LoadNextLevel()));
    EXPECT_EQ(loaded(), 9);
    // The one location names its level "7_b", and that has to lead to levels/7.json.
    game.Await(levels.LoadLevelByIndex(0));
    EXPECT_EQ(loaded(), 7);
    EXPECT_TRUE(game.Await(levels.TryLoadLevelByNameOrPath("3")));
    EXPECT_EQ(loaded(), 3);
    EXPECT_TRUE(game.Await(levels.TryLoadLevelByNameOrPath(outside)));
    EXPECT_EQ(loaded(), 50);

    WriteFile(outside, "junk");
    // The first name would reach an existing file if it were simply joined to the levels folder.
    // The last is a file that loaded a moment ago and has since been overwritten.
    const std::pair<std::string, const char*> failures[] = {{"../levels/3", "Can't find build-in level"},
                                                            {game.Folders.Root / "none", "Can't find level file"},
                                                            {outside, "Can't parse level file"}};
    for (const auto& [name, error] : failures) {
        EXPECT_FALSE(game.Await(levels.TryLoadLevelByNameOrPath(name)));
        EXPECT_THAT(game.Errors().back(), HasSubstr(error));
        // A failed load must leave the level loaded before it in place.
        EXPECT_EQ(loaded(), 50);
    }
}

} // namespace
} // namespace Ember

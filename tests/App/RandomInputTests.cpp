/*
 * Plays random input into a game from several starting points and checks that it still responds,
 * has logged no errors and can quit. Each Opening supplies the driver's options and how to begin.
 * The test copies them for each round, adds a seed and hands the game to a RandomPlayer.
 */
#include "Core/Flow/Settings.h"
#include "Core/View/Loader/LoaderWindow.h"
#include "Engine/Render/Screen.h"
#include "Support/FaultRounds.h"
#include "Support/GameDriver.h"
#include "Support/RandomPlayer.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::IsEmpty;

struct Opening {
    const char* Name;
    DriverOptions Options;
    // When false, input begins right after Launch, and the test asks for no save at the end.
    bool WaitsForStartUp = true;
};

class RandomInputTest : public testing::TestWithParam<Opening> {};

TEST_P(RandomInputTest, NeitherCrashesNorHangsNorLogsAnError) {
    constexpr int Actions = 400;
    for (int round = 0; round < FaultRounds(); ++round) {
        // Rounds take consecutive seeds from the name's hash h: h, h + 1, h + 2. The seed goes to
        // both the game and the player, and failures print it with the journal.
        const std::uint64_t seed = std::hash<std::string_view>()(GetParam().Name) + static_cast<std::uint64_t>(round);
        DriverOptions options = GetParam().Options;
        options.Seed = seed;
        GameDriver game(options);
        if (GetParam().WaitsForStartUp)
            game.Start();
        else
            game.Launch();

        RandomPlayer player(game, seed);
        for (int action = 0; action < Actions; ++action)
            player.Act();

        // Whatever screen it ended on, it is still alive: it answers, and no loader stays up.
        game->Engine.World.System<Screen>().Size = game.Options.ScreenSize;
        EXPECT_TRUE(game.RunUntil([&game] { return !game->View.SceneFlow.GetLoader()->GetNode().IsActive(); }, 60))
            << "seed " << seed << ": " << player.Journal();
        // Checked before Quit, so errors logged while quitting are not covered here.
        EXPECT_THAT(game.Errors(), IsEmpty()) << "seed " << seed << ": " << player.Journal();
        game.Quit();
        if (GetParam().WaitsForStartUp)
            EXPECT_NE(game.ReadSave(), nullptr);
    }
}

// The last argument names each case after its Opening, so names must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    , RandomInputTest,
    testing::Values(Opening{"LoaderAndConsent", {.SkipConsent = false}, false},
                    Opening{"FirstBattle", {.CompletedLevels = 0}}, Opening{"HomeScreen", {.CompletedLevels = 3}},
                    Opening{"EndOfContent", {.CompletedLevels = 10}}, Opening{"Tutorials", {.SkipTutorials = false}},
                    Opening{"DeveloperBuild",
                            {.CompletedLevels = 2,
                             .EditSettings = [](Settings& settings) { settings.Version = "1.0.1"; }}}),
    [](const auto& test) { return test.param.Name; });

} // namespace
} // namespace Ember

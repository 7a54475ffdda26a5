#include "Core/Flow/Settings.h"
#include "Core/View/Loader/LoaderWindow.h"
#include "Engine/Render/Screen.h"
#include "Engine/Ui/PointerHandler.h"
#include "Support/FaultRounds.h"
#include "Support/GameDriver.h"

#include <gmock/gmock.h>

#include <random>

namespace Ember {
namespace {

using testing::IsEmpty;

/// Taps, drags, pauses and resizes at random, half of the taps on whatever can be pressed at that moment.
class RandomPlayer {
public:
    RandomPlayer(GameDriver& game, std::uint64_t seed) : _game(game), _random(seed) {}

    void Act() {
        const int roll = Between(0, 99);
        if (roll < 50)
            TapSomethingPressable();
        else if (roll < 62)
            _game.Tap(AnyPoint());
        else if (roll < 77)
            _game.Drag(AnyPoint(), AnyPoint(), Between(2, 20));
        else if (roll < 82)
            PauseAndResume();
        else if (roll < 86)
            Resize();
        else
            _game.Step(Between(1, 150));
    }

    std::string Journal() const { return _journal; }

private:
    int Between(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(_random); }

    Screen& TheScreen() const { return _game->Engine.World.System<Screen>(); }

    Vec2 AnyPoint() {
        const Vec2 size = TheScreen().Size;
        return {std::uniform_real_distribution(0.0f, size.x)(_random),
                std::uniform_real_distribution(0.0f, size.y)(_random)};
    }

    void TapSomethingPressable() {
        std::vector<PointerHandler*> pressable;
        for (PointerHandler* handler : _game->Engine.World.Root().FindAllInChildren<PointerHandler>()) {
            if (handler->IsLive() && !handler->GetNode().IsDoomed())
                pressable.push_back(handler);
        }
        if (pressable.empty())
            return _game.Step();
        Node& node = pressable[static_cast<std::size_t>(Between(0, static_cast<int>(pressable.size()) - 1))]->GetNode();
        Note(node.Name());
        _game.Tap(_game.PointOf(node));
    }

    void PauseAndResume() {
        Note("pause");
        _game->SetPaused(true);
        _game.Step(Between(0, 30));
        _game.Machine.WallClock.Advance(std::chrono::seconds(Between(0, 4000)));
        _game->SetPaused(false);
    }

    void Resize() {
        // From a narrow phone to a wide tablet, as a desktop window may be dragged to.
        const Vec2 size(static_cast<float>(Between(240, 1600)), static_cast<float>(Between(400, 2600)));
        Note(fmt::format("{}x{}", size.x, size.y));
        TheScreen().Size = size;
    }

    void Note(std::string_view action) {
        if (_journal.size() > 2000)
            _journal.erase(0, 1000);
        _journal.append(action).append(" ");
    }

    GameDriver& _game;
    std::mt19937_64 _random;
    std::string _journal;
};

struct Opening {
    const char* Name;
    DriverOptions Options;
    bool WaitsForStartUp = true;
};

class RandomInputTest : public testing::TestWithParam<Opening> {};

TEST_P(RandomInputTest, NeitherCrashesNorHangsNorLogsAnError) {
    constexpr int Actions = 400;
    for (int round = 0; round < FaultRounds(); ++round) {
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
        EXPECT_THAT(game.Errors(), IsEmpty()) << "seed " << seed << ": " << player.Journal();
        game.Quit();
        if (GetParam().WaitsForStartUp)
            EXPECT_NE(game.ReadSave(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , RandomInputTest,
    testing::Values(
        Opening{"LoaderAndConsent", {.SkipConsent = false}, false}, Opening{"FirstBattle", {.CompletedLevels = 0}},
        Opening{"HomeScreen", {.CompletedLevels = 3}}, Opening{"EndOfContent", {.CompletedLevels = 10}},
        Opening{"DeveloperBuild",
                {.CompletedLevels = 2, .EditSettings = [](Settings& settings) { settings.Version = "1.0.1"; }}}),
    [](const auto& test) { return test.param.Name; });

} // namespace
} // namespace Ember

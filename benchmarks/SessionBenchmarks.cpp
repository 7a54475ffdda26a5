#include "App/Composition/BattleServices.h"
#include "Core/View/Loader/LoaderWindow.h"
#include "Engine/Platform/FrameLoop.h"
#include "Game/Gameplay/Battle.h"
#include "Support/GameDriver.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace Ember {
namespace {

using Timer = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// The time a stretch of the real game takes, with the frame loop's pacing on a simulated clock: each frame takes the
/// steps that its time owes (at most five, as `StepPacer` does) and draws after the last of them. A frame that costs
/// less than a step still lasts a step.
struct Stretch {
    Milliseconds Paced{};
    Milliseconds Work{};
    Milliseconds Longest{};
    int Steps = 0;

    double GameSeconds() const { return Steps / 60.0; }
};

/// Steps the game as its frame loop would, until the condition holds.
Stretch Measure(GameDriver& game, const std::function<bool()>& condition, bool drawn, float seconds = 30.0f) {
    Stretch stretch;
    StepPacer pacer;
    double elapsed = 1.0 / 60.0;
    for (bool done = condition(); !done;) {
        if (stretch.GameSeconds() > seconds)
            throw std::runtime_error(fmt::format("the stretch never ended in scene {}", game.CurrentScene()));
        const int steps = pacer.StepsFor(elapsed);
        const auto start = Timer::now();
        for (int step = 0; step < steps && !done; ++step) {
            game.Options.Draw = drawn && step == steps - 1;
            game.Step();
            ++stretch.Steps;
            done = condition();
        }
        const Milliseconds cost = Timer::now() - start;
        const Milliseconds frame = std::max(cost, Milliseconds(1000.0 * pacer.SecondsUntilNextStep()));
        stretch.Paced += frame;
        stretch.Work += cost;
        stretch.Longest = std::max(stretch.Longest, cost);
        elapsed = frame.count() / 1000.0;
    }
    game.Options.Draw = drawn;
    return stretch;
}

bool IsUsable(const GameDriver& game, Scene scene, std::string_view control) {
    return game.CurrentScene() == scene && !game->View.SceneFlow.GetLoader()->GetNode().IsActive() &&
           game.IsShown(control);
}

/// What lies beyond the waits is the time that steps took over their frame: the game time of a switch is all spent in
/// its loader's animations, which are the waits that the game prescribes.
void Report(benchmark::State& state, std::string_view name, const Stretch& stretch) {
    const std::string prefix(name);
    state.counters[prefix + "_ms"] = stretch.Paced.count();
    state.counters[prefix + "_work_ms"] = stretch.Work.count();
    state.counters[prefix + "_game_s"] = stretch.GameSeconds();
    state.counters[prefix + "_longest_step_ms"] = stretch.Longest.count();
    state.counters[prefix + "_beyond_waits_ms"] = stretch.Paced.count() - 1000.0 * stretch.GameSeconds();
}

/// A returning player's launch, from composing the game to a home screen whose Play button takes a tap, then Play to
/// a battle ready for deployment, and its way home. With drawn=1 every step is drawn, as on a machine that keeps up;
/// with 0 nothing is, which leaves the game's own work.
void Launch(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const bool drawn = state.range(0) != 0;
        GameDriver game({.CompletedLevels = 1, .Draw = drawn});
        const auto launchStart = Timer::now();
        game.Launch();
        const Milliseconds compose = Timer::now() - launchStart;
        Stretch launch = Measure(game, [&] { return IsUsable(game, Scene::Meta, "PlayPlace/StartButton"); }, drawn);
        launch.Paced += compose;
        launch.Work += compose;
        launch.Longest = std::max(launch.Longest, compose);
        Report(state, "launch", launch);

        game.Run(1);
        game.Tap("PlayPlace/StartButton");
        Report(state, "to_battle",
               Measure(
                   game,
                   [&] {
                       return IsUsable(game, Scene::Core, "RollButton") &&
                              game->Battle->Rules.Deployment.InDeploymentStage();
                   },
                   drawn));

        game.Tap("RollButton");
        game.Run(0.5f);
        game.Tap("StartButton");
        game.WaitFor("ContinueButton", 300);
        game.Run(1.5f); // the button comes with the result window's animation
        game.Tap("ContinueButton");
        Report(state, "to_home",
               Measure(game, [&] { return IsUsable(game, Scene::Meta, "PlayPlace/StartButton"); }, drawn));
    }
}
BENCHMARK(Launch)
    ->Name("Session/Launch")
    ->ArgName("drawn")
    ->Arg(1)
    ->Arg(0)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

/// VmRSS and VmHWM of this process, in MB.
std::pair<double, double> Memory() {
    std::ifstream status("/proc/self/status");
    double rss = 0, peak = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            rss = std::stod(line.substr(6)) / 1024.0;
        else if (line.starts_with("VmHWM:"))
            peak = std::stod(line.substr(6)) / 1024.0;
    }
    return {rss, peak};
}

/// Steps for that long, drawing one step in four as a busy machine would.
void Play(GameDriver& game, float seconds) {
    for (int step = 0; step < static_cast<int>(seconds * 60); ++step) {
        game.Options.Draw = step % 4 == 0;
        game.Step();
    }
    game.Options.Draw = false;
}

/// One battle through taps alone: Play, five rolls before each wave, and Continue on the result, won or lost.
void PlayBattle(GameDriver& game) {
    game.Tap("PlayPlace/StartButton");
    game.WaitForScene(Scene::Core);
    for (int wave = 0; !game.IsShown("ContinueButton"); ++wave) {
        if (wave > 200)
            throw std::runtime_error("the battle never ended");
        if (game->Battle && game->Battle->Rules.Deployment.InDeploymentStage() && game.IsShown("StartButton")) {
            for (int roll = 0; roll < 5; ++roll) {
                game.Tap("RollButton");
                Play(game, 0.3f);
            }
            game.Tap("StartButton");
        }
        Play(game, 2.0f);
    }
    Play(game, 1.5f);
    game.Tap("ContinueButton");
    game.WaitForScene(Scene::Meta);
    Play(game, 2.0f);
    if (!game.IsShown("PlayPlace/StartButton"))
        throw std::runtime_error(fmt::format("no Play button at home: {}", fmt::join(game.Texts(), " | ")));
}

/// Fifty battles in one game with the software renderer, sampling the resident memory after each.
void FiftyBattles(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        GameDriver game({.CompletedLevels = 1});
        game.Start();
        Play(game, 1.0f);
        std::vector<double> resident;
        std::vector<std::string> errors;
        for (int battle = 0; battle < 50; ++battle) {
            PlayBattle(game);
            // The driver keeps every line of the log, which the game itself does not.
            std::ranges::copy(game.Errors(), std::back_inserter(errors));
            game.Logs.Clear();
            resident.push_back(Memory().first);
        }
        const auto [rss, peak] = Memory();
        state.counters["after_first_mb"] = resident.front();
        state.counters["after_tenth_mb"] = resident[9];
        state.counters["after_last_mb"] = rss;
        state.counters["peak_mb"] = peak;
        state.counters["growth_10_to_50_mb"] = rss - resident[9];
        state.counters["levels_won"] = game.User().MaxCompletedLevel - 1;
        if (!errors.empty())
            state.SkipWithError(errors.front().c_str());
    }
}
BENCHMARK(FiftyBattles)->Name("Session/FiftyBattles")->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Ember

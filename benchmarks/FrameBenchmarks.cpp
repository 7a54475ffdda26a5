#include "Engine/Platform/GameWindow.h"
#include "Engine/Render/Renderer.h"
#include "Support/ShippedContent.h"
#include "Support/StagedBattle.h"

#include <benchmark/benchmark.h>

namespace Ember {
namespace {

using Timer = std::chrono::steady_clock;

constexpr int StepsPerFrame = 2; // as at 30 frames a second
constexpr int FightFrames = 300;

/// The shipped wave with the most fighters; a hero has about the triangles of three units.
WaveConfig HeaviestWave() {
    const TempFolder scratch;
    const ShippedContent content(TestContent(scratch / "content").Folder());
    const auto weight = [&](const WaveConfig& wave) {
        int units = 3 * static_cast<int>(wave.Heroes.size());
        for (const UnitWaveConfig& group : wave.Units)
            units += content.Model.UnitsConfigs.Configs.At(group.Name).MergeConfigs.At(group.MergeLevel).Count;
        return units;
    };
    WaveConfig heaviest;
    for (const LevelConfig& level : content.Levels)
        heaviest = std::ranges::max({heaviest, std::ranges::max(level.Waves, {}, weight)}, {}, weight);
    return heaviest;
}

/// What a player fields against that wave: 54 units of the first deck's kinds, most of them merged, and a hero, which
/// brings the field to the most that the simulated campaign (docs/balance.md) saw at its fullest wave. Melee in front.
WaveConfig PlayerArmy(const WaveConfig& enemy) {
    const int level = enemy.Units.front().Level;
    WaveConfig army;
    const auto put = [&](std::string name, int zone, int mergeLevel) {
        army.Units.push_back({.Name = std::move(name), .ZoneIndex = zone, .Level = level, .MergeLevel = mergeLevel});
    };
    put("swordsman", 0, 3);
    put("shieldbearer", 1, 3);
    put("swordsman", 2, 3);
    put("shieldbearer", 3, 3);
    put("swordsman", 4, 2);
    put("archer", 5, 3);
    put("apprentice", 6, 2);
    put("slinger", 7, 1);
    put("apprentice", 8, 1);
    army.Heroes.push_back({.Name = "warden", .ZoneIndex = 10, .Level = level, .MergeLevel = 1});
    return army;
}

struct FrameOptions {
    bool IsMirrored = false;
    /// Every line to a log file, as the game writes it with logging on.
    bool IsLogged = false;
};

/// The first ten seconds of the heaviest wave against the given army, with the HUD, at 540 x 1200.
void Frame(benchmark::State& state, FrameOptions options) {
    const WaveConfig wave = HeaviestWave();
    const WaveConfig army = options.IsMirrored ? wave : PlayerArmy(wave);
    StagedBattle game({wave});
    const TempFolder logFolder;
    std::optional<LogSession> log;
    if (options.IsLogged)
        log.emplace(LogOptions{.File = logFolder / "game.log", .ErrorsToStderr = false});
    GameWindow window({.Size = game.Options.ScreenSize, .IsOffscreen = true});
    Renderer renderer(window);
    const Camera& camera = game->Boot.Cameras.MainCamera();
    // The wave alone, on the location, with the HUD: what the player faces before putting a group down.
    renderer.Draw(camera);
    state.counters["wave_triangles"] = static_cast<double>(renderer.Draw(camera).Triangles);

    for (const UnitWaveConfig& group : army.Units)
        game.Put(group);
    for (const UnitWaveConfig& hero : army.Heroes)
        game.PutHero(hero);
    game.Run(2.0f);
    renderer.Draw(camera);
    const FrameStats deployed = renderer.Draw(camera);
    state.counters["deployment_calls"] = static_cast<double>(deployed.DrawCalls);
    state.counters["deployment_triangles"] = static_cast<double>(deployed.Triangles);
    state.counters["units"] = static_cast<double>(game.Level().Units.size());
    renderer.Finish();
    game.StartWave();

    FrameContents frame;
    FrameStats most;
    std::chrono::duration<double, std::milli> outsideDriver{};
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = Timer::now();
        game.Step(StepsPerFrame);
        frame.Gather(camera);
        outsideDriver += Timer::now() - start;

        const FrameStats stats = renderer.Draw(frame);
        renderer.Finish();
        most = {std::max(most.DrawCalls, stats.DrawCalls), std::max(most.Triangles, stats.Triangles)};
    }
    state.counters["fps"] = {FightFrames, benchmark::Counter::kIsRate};
    state.counters["outside_gl_ms"] = outsideDriver.count() / FightFrames;
    state.counters["most_calls"] = static_cast<double>(most.DrawCalls);
    state.counters["most_triangles"] = static_cast<double>(most.Triangles);
}
void OneFight(benchmark::internal::Benchmark* frame) {
    frame->Iterations(FightFrames)->UseRealTime()->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}
/// Against its own likeness, the most that the field can hold; against a player's army, what play brings; and that
/// again with every fighter's log lines going to a file.
BENCHMARK_CAPTURE(Frame, Mirrored, {.IsMirrored = true})->Name("Frame/HeaviestWave")->Apply(OneFight);
BENCHMARK_CAPTURE(Frame, PlayerArmy, {})->Name("Frame/HeaviestWaveAgainstPlayerArmy")->Apply(OneFight);
BENCHMARK_CAPTURE(Frame, Logged, {.IsLogged = true})->Name("Frame/HeaviestWaveLogged")->Apply(OneFight);

} // namespace
} // namespace Ember

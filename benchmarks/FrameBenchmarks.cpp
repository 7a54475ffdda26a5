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

/// The first ten seconds of that wave against its own likeness, with the HUD, at 540 x 1200.
void Frame(benchmark::State& state) {
    const WaveConfig wave = HeaviestWave();
    StagedBattle game({wave});
    GameWindow window({.Size = game.Options.ScreenSize, .IsOffscreen = true});
    Renderer renderer(window);
    const Camera& camera = game->Boot.Cameras.MainCamera();
    // The wave alone, on the location, with the HUD: what the player faces before putting a group down.
    renderer.Draw(camera);
    state.counters["wave_triangles"] = static_cast<double>(renderer.Draw(camera).Triangles);

    for (const UnitWaveConfig& group : wave.Units)
        game.Put(group);
    for (const UnitWaveConfig& hero : wave.Heroes)
        game.PutHero(hero);
    game.Run(2.0f);
    renderer.Draw(camera);
    state.counters["deployment_calls"] = static_cast<double>(renderer.Draw(camera).DrawCalls);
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
BENCHMARK(Frame)
    ->Name("Frame/HeaviestWave")
    ->Iterations(FightFrames)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Ember

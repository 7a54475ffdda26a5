#include "Game/Gameplay/Headless/HeadlessBattle.h"
#include "Support/BattleModel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

namespace Ember {
namespace {

// Two armies of every kind of fighter, front to front.
void DrawUp(HeadlessBattle& game, const SystemModel& model, int perArmy, int width) {
    game.Open(MakeLevel({{}}));
    for (const UnitTeam team : {UnitTeam::Player, UnitTeam::Enemy}) {
        for (int i = 0; i < perArmy; ++i) {
            const std::string& id = FixtureFighters()[static_cast<std::size_t>(game.Random.Range(0, 10))];
            const Vec3 place(i % width, 0, (team == UnitTeam::Player ? -1 : 1) * (2 + i / width));
            game.Rules.Groups.CreateGroup(model.UnitsConfigs.Configs.At(id), team, 1, 1, place);
        }
    }
    game.Rules.Deployment.OnClickStart();
}

// One battle frame, from the first of a wave on. The armies are drawn up again when a tenth has fallen, so the figure
// is that of a full field. The slowest frame is judged by the best of its repeats, since fights repeat exactly and the
// machine's hiccups do not.
void Fight(benchmark::State& state, int frontWidth) {
    using Clock = std::chrono::steady_clock;
    const auto units = static_cast<std::size_t>(state.range(0));
    SystemModel model = MakeBattleModel();
    for (auto& [id, unit] : model.UnitsConfigs.Configs)
        unit.LevelConfigs.At(1).Health *= 20; // long enough for the armies to close and every ability to come round

    std::unique_ptr<HeadlessBattle> game;
    std::vector<double> bestTimes;
    std::size_t frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        if (!game || 10 * (game->Level.PlayerUnits.size() + game->Level.EnemiesUnits.size()) < 9 * units) {
            game = std::make_unique<HeadlessBattle>(model, 1);
            DrawUp(*game, model, static_cast<int>(units / 2), frontWidth);
            frame = 0;
        }
        const auto start = Clock::now();
        game->Step();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        if (frame == bestTimes.size())
            bestTimes.push_back(seconds);
        bestTimes[frame] = std::min(bestTimes[frame], seconds);
        ++frame;
    }
    state.counters["frames_per_fight"] = static_cast<double>(bestTimes.size());
    state.counters["slowest_ms"] = 1000.0 * std::ranges::max(bestTimes);
}

// Five ranks deep at every size: more units are more of the same fight.
void BattleStep(benchmark::State& state) {
    Fight(state, static_cast<int>(state.range(0)) / 2 / 5);
}

// Square armies: the larger they are, the more ranks press from behind, and the more neighbours each unit has.
void BattleCrush(benchmark::State& state) {
    Fight(state, static_cast<int>(std::ceil(std::sqrt(state.range(0) / 2))));
}

BENCHMARK(BattleStep)->Arg(90)->Arg(360)->Arg(1440)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BattleCrush)->Arg(90)->Arg(360)->Arg(1440)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Ember

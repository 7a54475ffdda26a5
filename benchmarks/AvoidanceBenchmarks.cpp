#include "Engine/Avoidance/Crowd.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace Ember {
namespace {

constexpr float Speed = 2.0f;
constexpr float Frame = 1.0f / 60.0f;

// One step of two square armies that walk through each other. They start again once they have had time to cross.
void Avoidance(benchmark::State& state) {
    const int perArmy = static_cast<int>(state.range(0)) / 2;
    const int side = static_cast<int>(std::ceil(std::sqrt(perArmy)));
    Crowd start;
    for (const float heading : {1.0f, -1.0f}) {
        for (int i = 0; i < perArmy; ++i) {
            const Vec2 place(static_cast<float>(i % side) + 0.1f * heading,
                             -heading * static_cast<float>(1 + i / side));
            start.Add(place,
                      {.Radius = 0.4f, .MaxSpeed = Speed, .Sight = 1.0f, .PreferredVelocity = {0.0f, heading * Speed}});
        }
    }

    const int framesToCross = static_cast<int>(static_cast<float>(side + 1) / Speed / Frame);
    Crowd crowd;
    int frame = 0;
    for ([[maybe_unused]] auto _ : state) {
        if (frame++ % framesToCross == 0)
            crowd = start;
        crowd.Step(Frame);
    }
}
BENCHMARK(Avoidance)->Arg(90)->Arg(360)->Arg(1440)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Ember

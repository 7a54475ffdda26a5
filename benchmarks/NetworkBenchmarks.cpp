#include "Support/LoopbackServer.h"
#include "Support/StagedBattle.h"

#include <benchmark/benchmark.h>

#include <thread>

namespace Ember {
namespace {

using Timer = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int StepsPerFrame = 2; // as at 30 frames a second
constexpr int FightFrames = 150;
constexpr auto FrameTime = std::chrono::microseconds(33'333);

enum class Servers { None, Answering, StatisticsHang, AllHang };

/// Five seconds of a fight at 30 frames a second of real time, without drawing, that also makes an action record in
/// every frame, so that the sender thread works beside it. Every host is a loopback server that answers, or whose
/// statistics endpoint (or every endpoint) takes each request and never answers, or there is none at all. What a frame
/// costs should not depend on which.
void Frame(benchmark::State& state, Servers servers) {
    LoopbackServer server;
    const bool hangs = servers == Servers::StatisticsHang || servers == Servers::AllHang;
    server.Serve("/", {.Body = "ok", .Fault = hangs ? ServerFault::Hang : ServerFault::None});
    if (servers != Servers::AllHang)
        server.Serve("/projects/emberhollow/timeChecker.php", {.Body = "1800000000000"});
    StagedBattle game({{.Units = {{"shieldbearer", 17, 10, 3}}}}, {.EditSettings =
                                                                       [&](Settings& hosts) {
                                                                           if (servers != Servers::None)
                                                                               hosts.StaticHost = hosts.ApiHost =
                                                                                   hosts.StatisticsHost = server.Url();
                                                                       },
                                                                   .BlankHome = true});
    game.Put({"shieldbearer", 2, 10, 3});
    game.StartWave();

    Milliseconds total{}, worst{};
    auto frameStart = Timer::now();
    for ([[maybe_unused]] auto iteration : state) {
        std::this_thread::sleep_until(frameStart += FrameTime);
        const auto start = Timer::now();
        game->Statistics.Actions.SendActionsEvent({.name1 = "benchmark", .actionType = "frame"});
        game.Step(StepsPerFrame);
        const Milliseconds took = Timer::now() - start;
        total += took;
        worst = std::max(worst, took);
    }
    const auto quitting = Timer::now();
    game.Quit();
    state.counters["mean_frame_ms"] = total.count() / FightFrames;
    state.counters["worst_frame_ms"] = worst.count();
    state.counters["quit_ms"] = Milliseconds(Timer::now() - quitting).count();
    state.counters["posts_seen"] = static_cast<double>(server.Requests("/android/").size());
}

BENCHMARK_CAPTURE(Frame, Offline, Servers::None)->Iterations(FightFrames)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, ServerAnswers, Servers::Answering)
    ->Iterations(FightFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, StatisticsServerHangs, Servers::StatisticsHang)
    ->Iterations(FightFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, EveryServerHangs, Servers::AllHang)
    ->Iterations(FightFrames)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Ember

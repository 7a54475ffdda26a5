#include "Engine/Base/Log.h"
#include "Support/SlowLogDisk.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace Ember {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Frames of 60 a second on the main thread, each of which logs a line, while another thread logs an error every half
/// second, with the log on a disk that takes a write every 300 ms. A frame's time is the time it takes beyond its
/// sleep.
void LogOnASlowDisk(benchmark::State& state) {
    constexpr auto FrameTime = std::chrono::microseconds(16'667);
    std::vector<Milliseconds> frames;
    int errors = 0;
    for (auto _ : state) {
        const SlowLogDisk disk(300ms);
        std::atomic<bool> isPlaying = true;
        std::jthread erring([&] {
            for (; isPlaying; ++errors) {
                Log::Error("a failure of another thread");
                std::this_thread::sleep_for(500ms);
            }
        });
        for (const auto end = Clock::now() + std::chrono::seconds(state.range(0)); Clock::now() < end;) {
            const Clock::time_point start = Clock::now();
            Log::Info("a line of the frame");
            frames.push_back(Clock::now() - start);
            std::this_thread::sleep_until(start + FrameTime);
        }
        isPlaying = false;
    }
    std::ranges::sort(frames);
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["errors"] = errors;
    state.counters["over_50ms"] =
        static_cast<double>(std::ranges::count_if(frames, [](Milliseconds frame) { return frame > 50ms; }));
    state.counters["longest_ms"] = frames.empty() ? 0.0 : frames.back().count();
    state.counters["p99_ms"] = frames.empty() ? 0.0 : frames[frames.size() * 99 / 100].count();
}

BENCHMARK(LogOnASlowDisk)->Arg(8)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Ember

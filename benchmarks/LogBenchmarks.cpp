#include "Engine/Base/Log.h"
#include "Engine/Data/Files.h"
#include "Support/LogKeepers.h"
#include "Support/TempFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <string>

namespace Ember {
namespace {

using Clock = std::chrono::steady_clock;

/// A figure of a process's status, in kB: "VmRSS", "VmHWM".
double Kilobytes(const std::string& process, std::string_view figure) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(figure) && line[figure.size()] == ':')
            return std::stod(line.substr(figure.size() + 1));
    }
    return 0;
}

/// The lines that the file says are missing.
double MissingLines(const std::string& text) {
    static const std::regex missing("([0-9]+) lines? (is|are) missing");
    double count = 0;
    for (std::sregex_iterator match(text.begin(), text.end(), missing), end; match != end; ++match)
        count += std::stod((*match)[1]);
    return count;
}

/// A runaway logger: three million lines of about 130 bytes from one thread as fast as it can, to a file in memory
/// (tmpfs), as a fault that logs in a loop would. The game's memory stays flat and the file at its limit.
void RunawayLogger(benchmark::State& state) {
    constexpr int Lines = 3'000'000;
    const std::string filler(80, '.');
    for (auto _ : state) {
        const TempFolder folder;
        const std::filesystem::path file = "/dev/shm" / folder.Path().filename() / "game.log";
        std::filesystem::create_directories(file.parent_path());
        const double before = Kilobytes("self", "VmRSS");
        double keeperPeak = 0;
        Clock::duration took{};
        {
            const LogSession log({.File = file, .ErrorsToStderr = false});
            const Clock::time_point start = Clock::now();
            for (int line = 0; line < Lines; ++line) {
                Log::Info("a runaway line {:07} {}", line, filler);
                // Flat: what the first million lines took, the next two take no more of.
                if (line == Lines / 3 || line == Lines - 1)
                    state.counters[line == Lines - 1 ? "game_rss_growth_at_3m_kb" : "game_rss_growth_at_1m_kb"] =
                        Kilobytes("self", "VmRSS") - before;
            }
            took = Clock::now() - start;
            keeperPeak = Kilobytes(std::to_string(ProcessOf(log.Keeper())), "VmHWM");
        }
        AwaitLogKeepers(file);
        const std::string kept = ReadFile(file);
        const std::filesystem::path older = file.parent_path() / "game.1.log";
        state.counters["lines_per_s"] = Lines / std::chrono::duration<double>(took).count();
        state.counters["keeper_peak_kb"] = keeperPeak;
        state.counters["largest_file_bytes"] = static_cast<double>(
            std::max(kept.size(), std::filesystem::exists(older) ? std::filesystem::file_size(older) : 0));
        state.counters["told_missing"] =
            MissingLines(kept) + (std::filesystem::exists(older) ? MissingLines(ReadFile(older)) : 0);
        std::filesystem::remove_all(file.parent_path());
    }
}

BENCHMARK(RunawayLogger)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace Ember

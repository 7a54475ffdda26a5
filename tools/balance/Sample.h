#pragma once

#include <algorithm>
#include <atomic>
#include <future>
#include <numeric>
#include <vector>

namespace Ember {

/// Measurements of one quantity. An empty sample answers 0.
class Sample {
public:
    void Add(double value) { _values.insert(std::ranges::upper_bound(_values, value), value); }

    std::size_t Count() const { return _values.size(); }
    double Mean() const {
        return Count() ? std::reduce(_values.begin(), _values.end()) / static_cast<double>(Count()) : 0;
    }
    /// Of a sample of yes and no.
    double Percent() const { return 100 * Mean(); }
    /// The value below which that share of the sample lies.
    double Quantile(double share) const {
        return Count() ? _values[static_cast<std::size_t>(share * static_cast<double>(Count() - 1) + 0.5)] : 0;
    }

private:
    std::vector<double> _values; // ascending
};

/// The results of `trial(0)` to `trial(count - 1)`. They do not depend on the number of threads.
template <class Trial>
auto RunTrials(int count, int threads, const Trial& trial) {
    std::vector<decltype(trial(0))> results(static_cast<std::size_t>(count));
    std::atomic<int> next = 0;
    std::vector<std::future<void>> workers;
    while (threads-- > 0) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (int index = next++; index < count; index = next++)
                results[static_cast<std::size_t>(index)] = trial(index);
        }));
    }
    for (std::future<void>& worker : workers)
        worker.get();
    return results;
}

} // namespace Ember

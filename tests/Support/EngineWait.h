#pragma once

#include "Engine/Base/Scheduler.h"

#include <chrono>
#include <stdexcept>
#include <thread>

// Waiting for other threads and for the network, which run in real time.
namespace Ember {

/// Polls until the condition holds, every couple of milliseconds. False when it still does not after `patience`.
template <class Condition>
[[nodiscard]] bool Within(std::chrono::milliseconds patience, Condition&& condition) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

/// The same for far longer than any machine needs.
template <class Condition>
[[nodiscard]] bool Eventually(Condition condition) {
    return Within(std::chrono::seconds(60), condition);
}

/// Steps until the task has ended, and gives its value or throws its failure.
template <class T>
T Finish(Scheduler& scheduler, const Task<T>& task) {
    if (!Eventually([&] { return task.IsDone() || (scheduler.Step(), false); }))
        throw std::runtime_error("the task never ended");
    return task.Result();
}

} // namespace Ember

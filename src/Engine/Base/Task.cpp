/*
 * Awaits lists of tasks and keeps a scope's running tasks alive until they end or are cancelled.
 */
#include "Engine/Base/Task.h"

namespace Ember {

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr firstError;
    for (const Task<>& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            // Keeps the first failure and goes on, so that the later tasks are still awaited.
            if (!firstError)
                firstError = std::current_exception();
        }
    }
    if (firstError)
        std::rethrow_exception(firstError);
}

void TaskScope::CancelAll() {
    // An awaiter of a cancelled task may start another one here as it unwinds.
    for (const std::shared_ptr<List> running = _running; !running->empty();) {
        // The list is emptied first, because each cancelled task's continuation erases from
        // *running during this loop.
        for (const auto& state : std::exchange(*running, {}))
            state->Cancel();
    }
}

void TaskScope::Hold(const std::shared_ptr<TaskState>& state) {
    if (!state || state->IsDone())
        return;
    _running->push_back(state);
    // A strong pointer here would make the task's state and the list own each other.
    state->WhenDone([weak = std::weak_ptr(_running), done = state.get()] {
        if (const auto running = weak.lock())
            std::erase_if(*running, [done](const auto& held) { return held.get() == done; });
    });
}

} // namespace Ember

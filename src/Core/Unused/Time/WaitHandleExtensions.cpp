/*
 * Turns a future signalled elsewhere into a task by polling it once a frame, so the awaiting
 * thread never blocks.
 */
#include "Core/Unused/Time/WaitHandleExtensions.h"

#include "Engine/Base/Scheduler.h"

namespace Ember::WaitHandleExtensions {
namespace {

Task<bool> Await(Scheduler* scheduler, std::shared_future<void> signal, std::optional<double> timeout) {
    const double start = scheduler->Now(Clock::Real);
    // The signal is tested before the time-out, so one that is already set ends the task at once,
    // even with a time-out of zero.
    while (signal.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        if (timeout && scheduler->Now(Clock::Real) - start >= *timeout)
            throw OperationCancelled();
        co_await scheduler->NextFrame();
    }
    co_return true;
}

} // namespace

Task<bool> AsTask(Scheduler& scheduler, std::shared_future<void> signal, std::optional<double> timeout) {
    return Await(&scheduler, std::move(signal), timeout);
}

} // namespace Ember::WaitHandleExtensions

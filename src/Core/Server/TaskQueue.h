#pragma once

#include "Engine/Base/Task.h"

#include <list>
#include <type_traits>

namespace Ember {

class Scheduler;

/// Grants one turn at a time, in the order in which the turns were asked for.
class TaskSemaphore {
public:
    /// A place in the line. Giving it up, also before its turn has come, lets the next one move up.
    class Ticket {
    public:
        explicit Ticket(TaskSemaphore& semaphore);
        ~Ticket() { _semaphore._line.remove(this); }
        Ticket(const Ticket&) = delete;
        Ticket& operator=(const Ticket&) = delete;

        /// Ends in a later step, even when nobody is ahead.
        Task<> WaitAsync() const;

    private:
        TaskSemaphore& _semaphore;
    };

    explicit TaskSemaphore(Scheduler& scheduler) : _scheduler(scheduler) {}

private:
    Scheduler& _scheduler;
    std::list<const Ticket*> _line;
};

/// Runs asynchronous jobs strictly one after another. A job runs whether or not anybody still awaits it, and its
/// failure reaches its own caller only.
class TaskQueue {
public:
    explicit TaskQueue(Scheduler& scheduler) : _semaphore(scheduler) {}

    /// `startJob` returns a task, and is called when all earlier jobs have ended.
    template <class StartJob>
    std::invoke_result_t<StartJob&> Enqueue(StartJob startJob) {
        return _jobs.Share(RunInTurn(std::move(startJob)));
    }

private:
    template <class StartJob>
    std::invoke_result_t<StartJob&> RunInTurn(StartJob startJob) {
        const TaskSemaphore::Ticket ticket(_semaphore);
        co_await ticket.WaitAsync();
        co_return co_await startJob();
    }

    TaskSemaphore _semaphore;
    TaskScope _jobs;
};

} // namespace Ember

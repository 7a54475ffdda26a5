/*
 * Drives all waiting from the main thread: each step advances the clocks, runs posted actions,
 * completes finished workers and then polls the waits. Other threads reach it only through the
 * mailbox's lock and each worker's atomic flag. A wait holds its task's state weakly, so a dropped
 * task drops its wait at the next poll.
 */
#include "Engine/Base/Scheduler.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/SignalStack.h"

#include <algorithm>
#include <atomic>
#include <iterator>

namespace Ember {
namespace {

// Durations arrive as floats: without this, a delay of 0.3f would take 19 steps.
constexpr double TimeTolerance = 1e-6;

} // namespace

void Mailbox::Post(std::function<void()> action) {
    const std::scoped_lock lock(_mutex);
    _actions.push_back(std::move(action));
}

std::vector<std::function<void()>> Mailbox::TakeAll() {
    const std::scoped_lock lock(_mutex);
    // Emptied under the lock but run by the caller after it is released, so an action may itself
    // post; that one runs in the next step.
    return std::exchange(_actions, {});
}

// Thread is declared last and so destroyed first: its destructor joins before the members that the
// thread uses go away.
struct Scheduler::Worker {
    std::function<void()> Work; // kept here so that its captures are released on the main thread
    TaskSource<> Source;
    std::exception_ptr Error;
    std::atomic<bool> IsThrough = false;
    std::jthread Thread;
};

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() {
    Shutdown();
}

Task<> Scheduler::NextFrame(CancellationToken token) {
    return AddWait([this, frame = _frame] { return _frame > frame; }, std::move(token));
}

Task<> Scheduler::Delay(double seconds, Clock clock, CancellationToken token) {
    const double due = Now(clock) + seconds - TimeTolerance;
    return AddWait([this, clock, due] { return Now(clock) >= due; }, std::move(token));
}

Task<> Scheduler::WaitUntil(std::function<bool()> condition, CancellationToken token) {
    // An exception from this first test reaches the caller directly; one from a later test ends
    // the task instead.
    if (!token.IsCancelled() && condition())
        return {};
    return AddWait(std::move(condition), std::move(token));
}

void Scheduler::BeginStep() {
    ++_frame;
    // Derived from the frame count, so rounding errors do not add up. Engine time has to be
    // summed, because the scale may change between steps.
    _realTime = static_cast<double>(_frame) / StepsPerSecond;
    _engineTime += static_cast<double>(_timeScale) / StepsPerSecond;
    _engineDelta = StepSeconds * _timeScale;
}

void Scheduler::RunDue() {
    // Waits that are made from here on are first looked at in the next step.
    std::vector<Wait> waits = std::exchange(_waits, {});
    for (const auto& action : _mailbox->TakeAll())
        Log::Guard(action);
    FinishWorkers();

    std::vector<Wait> remaining;
    for (Wait& wait : waits) {
        if (!Poll(wait))
            remaining.push_back(std::move(wait));
    }
    // Waits added while polling went into the emptied _waits; they go behind the older ones, which
    // keeps the order of creation.
    std::ranges::move(_waits, std::back_inserter(remaining));
    _waits = std::move(remaining);
}

void Scheduler::Step() {
    BeginStep();
    RunDue();
}

void Scheduler::JoinWorkers() {
    for (const auto& worker : _workers) {
        // The workers stay listed, and their tasks end in the next RunDue.
        if (worker->Thread.joinable())
            worker->Thread.join();
    }
}

void Scheduler::Shutdown() {
    _freeTasks.CancelAll();
    // Destroying a worker joins its thread, so this blocks until running work has returned.
    _workers.clear();
    _waits.clear();
    _mailbox->TakeAll();
}

Task<> Scheduler::AddWait(std::function<bool()> isOver, CancellationToken token) {
    Task<> task = TaskSource<>().GetTask();
    _waits.push_back({task.State(), std::move(isOver), std::move(token)});
    return task;
}

Task<> Scheduler::StartWorker(std::function<void()> work) {
    // The thread keeps this reference. It stays valid when the vector grows, because the worker
    // itself lives on the heap.
    Worker& worker = *_workers.emplace_back(std::make_unique<Worker>());
    worker.Work = std::move(work);
    worker.Thread = std::jthread([&worker] {
        const SignalStack stack; // so that the log survives an overflow of this thread's stack
        try {
            worker.Work();
        } catch (...) {
            // An exception that left the thread's function would terminate the process, so it is
            // carried to the main thread.
            worker.Error = std::current_exception();
        }
        // Set last: once the main thread sees the flag, it may read Error and destroy the worker.
        worker.IsThrough = true;
    });
    return worker.Source.GetTask();
}

void Scheduler::FinishWorkers() {
    // Finished workers leave _workers before their tasks complete, so code that runs on completion
    // can start new workers without disturbing this loop.
    std::vector<std::unique_ptr<Worker>> through;
    for (auto& worker : _workers) {
        if (worker->IsThrough)
            through.push_back(std::move(worker));
    }
    std::erase(_workers, nullptr);
    for (const auto& worker : through)
        worker->Source.SetException(worker->Error);
}

// Tells whether the wait can be discarded. Cancellation is checked before the condition, so it
// wins when both hold in the same step.
bool Scheduler::Poll(const Wait& wait) {
    const auto state = wait.State.lock();
    if (!state || state->IsDone())
        return true;
    try {
        wait.Token.ThrowIfCancelled();
        if (wait.IsOver())
            state->Complete();
    } catch (...) {
        state->Complete(std::current_exception());
    }
    return state->IsDone();
}

} // namespace Ember

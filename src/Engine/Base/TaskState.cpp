/*
 * Runs a task from its first wait to its end: resumes the coroutine, records how it ended and then
 * calls whoever waits for it. Resume and Cancel both lead to RunContinuations once the status is
 * final, and a final status makes later calls to either do nothing.
 */
#include "Engine/Base/TaskState.h"

#include "Engine/Base/Cancellation.h"
#include "Engine/Base/Log.h"

#include <utility>

namespace Ember {
namespace {

bool IsCancellation(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

TaskState::~TaskState() {
    // A frame that ran to its end is already gone, and its promise has set _frame to null.
    if (_frame)
        _frame.destroy();
    if (_unobservedError)
        Log::Exception(_unobservedError);
}

void TaskState::ThrowUnlessSucceeded() {
    // Asking for the outcome counts as observing it, so the destructor will not log it.
    _unobservedError = nullptr;
    if (_status == Status::Failed)
        std::rethrow_exception(_error);
    if (_status == Status::Cancelled)
        throw OperationCancelled();
    if (_status == Status::Pending)
        throw std::logic_error("The task has not finished");
}

void TaskState::WhenDone(std::function<void()> continuation) {
    if (IsDone())
        continuation();
    else
        _continuations.push_back(std::move(continuation));
}

// Call this only while the task is pending: unlike WhenDone it does not check, and a continuation
// added after the end would not run.
void TaskState::ResumeWhenDone(TaskState& awaiter) {
    _continuations.emplace_back([weak = awaiter.weak_from_this()] {
        if (const auto state = weak.lock())
            state->Resume();
    });
}

void TaskState::Cancel() {
    if (IsDone())
        return;
    // A frame may be destroyed only while suspended, so Resume cancels once the coroutine waits
    // again. If it finishes first, its own outcome stands.
    if (_isExecuting) {
        _cancelAtNextWait = true;
        return;
    }
    // Destroying the frame or running a continuation may drop the last other holder.
    const auto self = shared_from_this();
    _status = Status::Cancelled;
    if (_frame)
        std::exchange(_frame, nullptr).destroy();
    RunContinuations();
}

void TaskState::Complete(std::exception_ptr error) {
    if (IsDone())
        return;
    const auto self = shared_from_this();
    SetOutcome(std::move(error));
    RunContinuations();
}

void TaskState::SetOutcome(std::exception_ptr error) {
    if (!error) {
        _status = Status::Succeeded;
    } else if (IsCancellation(error)) {
        _status = Status::Cancelled;
    } else {
        _status = Status::Failed;
        _unobservedError = _error = std::move(error);
    }
}

void TaskState::Resume() {
    if (IsDone())
        return;
    _isExecuting = true;
    _frame.resume();
    _isExecuting = false;
    if (IsDone())
        RunContinuations();
    else if (_cancelAtNextWait)
        Cancel();
}

void TaskState::RunContinuations() {
    for (const auto& continuation : std::exchange(_continuations, {}))
        Log::Guard(continuation);
}

} // namespace Ember

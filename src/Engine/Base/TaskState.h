#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Ember {

/// What the copies of one `Task` share. It owns the coroutine's frame; whatever will resume the task holds it weakly.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    enum class Status { Pending, Succeeded, Failed, Cancelled };

    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState();

    Status GetStatus() const { return _status; }
    bool IsDone() const { return _status != Status::Pending; }

    /// Throws the failure or `OperationCancelled`. A failure that nobody took this way is logged in the end.
    void ThrowUnlessSucceeded();
    void WhenDone(std::function<void()> continuation);
    void ResumeWhenDone(TaskState& awaiter);
    void Cancel();

    /// Ends a task that has no coroutine; a null error is success. Only the first ending counts.
    void Complete(std::exception_ptr error = nullptr);

    // Called by the coroutine's promise.
    void SetFrame(std::coroutine_handle<> frame) { _frame = frame; }
    void SetOutcome(std::exception_ptr error);

private:
    void Resume();
    void RunContinuations();

    Status _status = Status::Pending;
    std::coroutine_handle<> _frame;
    std::exception_ptr _unobservedError;
    std::exception_ptr _error;
    std::vector<std::function<void()>> _continuations;
    bool _isExecuting = false;
    bool _cancelAtNextWait = false;
};

template <class T>
struct TaskStateOf : TaskState {
    std::optional<T> Value;
};

template <>
struct TaskStateOf<void> : TaskState {};

} // namespace Ember

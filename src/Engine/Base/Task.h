#pragma once

#include "Engine/Base/Cancellation.h"
#include "Engine/Base/TaskState.h"

#include <type_traits>
#include <utility>

namespace Ember {

template <class T>
class TaskPromise;

/// A coroutine that starts at once, runs to its first wait, and may be awaited by several.
///
/// A task lives for as long as someone holds it, and is dropped where it waits when the last holder lets go. So
/// whoever starts one says who holds it:
///
///     co_await Fade();                 // the caller: dropped with the awaiting task
///     _tasks.Run(Fade());              // bound: dropped with the owner of that TaskScope
///     _fade = Fade();                  // bound: dropped when the member is replaced or destroyed
///     _scheduler.RunFree(Purchase());  // free: runs to its end, and must keep alive what it uses
///
/// A service whose flow must finish even if its caller goes away returns `_tasks.Share(Flow())`.
///
/// A failure reaches the awaiters, or the log if there is none. Awaiting a cancelled task throws `OperationCancelled`.
/// No coroutine takes a reference or a view as a parameter, or is a capturing lambda. Main thread only.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = TaskPromise<T>;

    /// No task at all, which counts as done.
    Task() = default;
    explicit Task(std::shared_ptr<TaskStateOf<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return !_state || _state->IsDone(); }
    bool Succeeded() const { return !_state || _state->GetStatus() == TaskState::Status::Succeeded; }
    bool Failed() const { return _state && _state->GetStatus() == TaskState::Status::Failed; }
    bool IsCancelled() const { return _state && _state->GetStatus() == TaskState::Status::Cancelled; }

    /// The value of a finished task; throws its failure.
    T Result() const {
        if (_state)
            _state->ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            if (!_state)
                throw OperationCancelled();
            if constexpr (std::is_copy_constructible_v<T>)
                return *_state->Value;
            else
                return std::move(*_state->Value);
        }
    }

    /// Drops the task for all its holders. One that cancels itself runs on to its next wait.
    void Cancel() const {
        if (_state)
            _state->Cancel();
    }

    const std::shared_ptr<TaskStateOf<T>>& State() const { return _state; }

    struct Awaiter {
        Task Awaited;

        bool await_ready() const { return Awaited.IsDone(); }
        template <class Promise>
        void await_suspend(std::coroutine_handle<Promise> caller) const {
            Awaited._state->ResumeWhenDone(caller.promise().State());
        }
        T await_resume() const { return Awaited.Result(); }
    };
    Awaiter operator co_await() const { return {*this}; }

private:
    std::shared_ptr<TaskStateOf<T>> _state;
};

/// The compiler's side of a `Task`.
template <class T>
class TaskPromiseBase {
public:
    ~TaskPromiseBase() { _state->SetFrame(nullptr); }

    Task<T> get_return_object() {
        auto state = std::make_shared<TaskStateOf<T>>();
        state->SetFrame(std::coroutine_handle<TaskPromise<T>>::from_promise(static_cast<TaskPromise<T>&>(*this)));
        _state = state.get();
        return Task<T>(std::move(state));
    }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    std::suspend_never final_suspend() const noexcept { return {}; }
    void unhandled_exception() { _state->SetOutcome(std::current_exception()); }

    TaskStateOf<T>& State() const { return *_state; }

private:
    TaskStateOf<T>* _state = nullptr;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    TaskPromise() = default;
    void return_value(T value) {
        this->State().Value.emplace(std::move(value));
        this->State().SetOutcome(nullptr);
    }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    TaskPromise() = default;
    void return_void() { State().SetOutcome(nullptr); }
};

/// A task that is ended by hand; its awaiters resume inside that call. Copies share the task; the first ending counts.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsDone() const { return _state->IsDone(); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        if constexpr (!std::is_void_v<T>) {
            if (!IsDone())
                _state->Value.emplace(std::forward<Value>(value)...);
        }
        _state->Complete();
    }
    void SetException(std::exception_ptr error) const { _state->Complete(std::move(error)); }
    void Cancel() const { _state->Cancel(); }

private:
    std::shared_ptr<TaskStateOf<T>> _state = std::make_shared<TaskStateOf<T>>();
};

/// A task that already has its value.
template <class T>
Task<T> TaskFromResult(T value) {
    co_return std::move(value);
}

/// Ends when all the tasks have, with the first failure in list order if there is one.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Holds running tasks, and cancels them when it goes. Declare it after the members that the tasks use.
class TaskScope {
public:
    TaskScope() = default;
    TaskScope(const TaskScope&) = delete;
    TaskScope& operator=(const TaskScope&) = delete;
    ~TaskScope() { CancelAll(); }

    template <class T>
    void Run(const Task<T>& task) {
        Hold(task.State());
    }

    /// Holds the task and hands it back, for a caller who may await it or go away.
    template <class T>
    Task<T> Share(Task<T> task) {
        Run(task);
        return task;
    }

    void CancelAll();
    bool IsIdle() const { return _running->empty(); }

private:
    using List = std::vector<std::shared_ptr<TaskState>>;

    void Hold(const std::shared_ptr<TaskState>& state);

    std::shared_ptr<List> _running = std::make_shared<List>();
};

} // namespace Ember

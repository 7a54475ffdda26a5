#pragma once

#include "Engine/Base/Task.h"

#include <cstdint>
#include <mutex>
#include <thread>

namespace Ember {

/// Logic advances in steps of exactly this length.
inline constexpr int StepsPerSecond = 60;
inline constexpr float StepSeconds = 1.0f / StepsPerSecond;

/// `Real` counts steps; `Engine` counts steps times the time scale. Both run while a battle is paused.
enum class Clock { Engine, Real };

/// Carries actions from any thread to the main one. It may outlive its scheduler; actions are then never run.
class Mailbox {
public:
    void Post(std::function<void()> action);
    std::vector<std::function<void()>> TakeAll();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _actions;
};

/// The clocks of one game, and the waits that its tasks resume from. A wait starts when it is made, not when it is
/// awaited; with a cancelled token it ends in `OperationCancelled` at the next step.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();

    /// Seconds since the game started.
    double Now(Clock clock = Clock::Engine) const { return clock == Clock::Engine ? _engineTime : _realTime; }
    float DeltaTime(Clock clock = Clock::Engine) const { return clock == Clock::Engine ? _engineDelta : StepSeconds; }
    std::int64_t Frame() const { return _frame; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    Task<> NextFrame(CancellationToken token = {});
    /// Resumes from the frame loop, also for 0 s.
    Task<> Delay(double seconds, Clock clock = Clock::Engine, CancellationToken token = {});
    /// Tests the condition now and then once a step, for as long as the task is held.
    Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});

    /// Runs `work` on a thread of its own; the task ends on the main thread. Dropping the task does not stop the work,
    /// so it must own what it uses.
    template <class Work>
    auto RunOnWorker(Work work) {
        using Result = std::invoke_result_t<Work&>;
        if constexpr (std::is_void_v<Result>) {
            return StartWorker(std::move(work));
        } else {
            auto result = std::make_shared<std::optional<Result>>();
            return TakeResult(StartWorker([result, work = std::move(work)]() mutable { result->emplace(work()); }),
                              result);
        }
    }

    /// Lets a task run to its end, whatever becomes of the one who started it.
    template <class T>
    void RunFree(const Task<T>& task) {
        _freeTasks.Run(task);
    }

    /// Runs the action among the due tasks of the next step. Callable from any thread.
    void Post(std::function<void()> action) { _mailbox->Post(std::move(action)); }
    const std::shared_ptr<Mailbox>& GetMailbox() const { return _mailbox; }

    /// Advances the clocks by one step.
    void BeginStep();
    /// Runs the posted actions, then ends the waits that are over, in the order in which they were made.
    void RunDue();
    /// Both of the above, for code that runs without a `World`.
    void Step();

    /// Blocks until the workers are through, so that a stepped run does not depend on their speed.
    void JoinWorkers();
    /// Drops the free tasks and joins the workers. Call it before the services that they use are destroyed.
    void Shutdown();

private:
    struct Wait {
        std::weak_ptr<TaskState> State;
        std::function<bool()> IsOver;
        CancellationToken Token;
    };
    struct Worker;

    template <class Result>
    static Task<Result> TakeResult(Task<> work, std::shared_ptr<std::optional<Result>> result) {
        co_await work;
        co_return std::move(**result);
    }

    Task<> AddWait(std::function<bool()> isOver, CancellationToken token);
    Task<> StartWorker(std::function<void()> work);
    void FinishWorkers();
    static bool Poll(const Wait& wait);

    std::int64_t _frame = 0;
    double _realTime = 0.0;
    double _engineTime = 0.0;
    float _engineDelta = StepSeconds;
    float _timeScale = 1.0f;
    std::vector<Wait> _waits;
    std::vector<std::unique_ptr<Worker>> _workers;
    std::shared_ptr<Mailbox> _mailbox = std::make_shared<Mailbox>();
    TaskScope _freeTasks;
};

} // namespace Ember

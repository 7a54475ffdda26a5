/*
 * Drives coroutine tasks by hand, one scheduler frame at a time, and checks when they resume,
 * where their failures go and what cancellation reaches. The fixture's small coroutines wait on a
 * task and then leave a note or throw, so the order of notes shows the order of resumption. Owner
 * ties tasks to a scope that goes with it. The last test uses real worker threads and checks that
 * their outcomes wait for a frame on the main thread.
 */
#include "Engine/Base/Scheduler.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Tasks : testing::Test {
    void Step(int count = 1) {
        while (count-- > 0)
            scheduler.Step();
    }

    // Both parameters are taken by value, so the coroutine's frame keeps them across the wait,
    // after the caller's temporaries are gone.
    Task<> NoteAfter(Task<> wait, std::string note) {
        co_await wait;
        notes.push_back(note);
    }

    // Being a coroutine, it keeps the exception in its task: even with a wait that is already
    // over, the call itself does not throw.
    Task<int> FailAfter(Task<> wait) {
        co_await wait;
        throw std::runtime_error("broken");
    }

    LogCapture log;
    std::vector<std::string> notes;
    // Declared last and so destroyed first, while the notes and the log that its tasks write to
    // still exist.
    Scheduler scheduler;
};

// Its tasks write to its own memory, so the sanitizer sees one that outlives it.
struct Owner {
    Task<> Outer(Task<> wait) { co_await Inner(wait); }
    Task<> Inner(Task<> wait) {
        co_await wait;
        ++Count;
    }
    Task<> CancelItself(Scheduler* scheduler) {
        co_await scheduler->NextFrame();
        Scope.CancelAll();
        ++Count;
        co_await scheduler->NextFrame();
        ++Count;
    }

    int Count = 0;
    // Declared after Count, so it is destroyed before it.
    TaskScope Scope;
};

TEST_F(Tasks, StartAtOnceAndResumeEveryAwaiterInOrder) {
    const TaskSource<> source;
    const Task<> first = NoteAfter(source.GetTask(), "first");
    const Task<> second = NoteAfter(source.GetTask(), "second");
    const Task<> immediate = NoteAfter({}, "immediate");
    source.SetResult();
    EXPECT_THAT(notes, ElementsAre("immediate", "first", "second"));
}

TEST_F(Tasks, WaitsResumeFromTheFrameLoopOnTheirClocks) {
    scheduler.SetTimeScale(0.5f);
    scheduler.RunFree(NoteAfter(scheduler.Delay(0.3f), "engine"));
    scheduler.RunFree(NoteAfter(scheduler.Delay(0.3f, Clock::Real), "real"));
    scheduler.RunFree(NoteAfter(scheduler.Delay(0), "zero"));
    scheduler.RunFree(NoteAfter(scheduler.WaitUntil([this] { return notes.size() == 2; }), "until"));
    EXPECT_THAT(notes, IsEmpty());
    // A frame is 1/60 s: 0.3 s of real time ends at frame 18, and at half speed the engine's clock
    // needs 36, which is 17 + 1 + 18.
    Step(17);
    EXPECT_THAT(notes, ElementsAre("zero"));
    Step();
    // The condition turns true with the note "real" and is met within that same frame.
    EXPECT_THAT(notes, ElementsAre("zero", "real", "until"));
    Step(18);
    EXPECT_EQ(notes.back(), "engine");
}

TEST_F(Tasks, AFailureReachesTheAwaiterOrElseTheLog) {
    const Task<int> awaited = FailAfter(scheduler.NextFrame());
    Step();
    EXPECT_THROW(awaited.Result(), std::runtime_error);
    EXPECT_THAT(log.Errors(), IsEmpty());

    scheduler.RunFree(FailAfter(scheduler.NextFrame()));
    // Fails before the call returns, as its empty wait is already over.
    scheduler.RunFree(FailAfter({}));
    Step();
    EXPECT_THAT(log.Errors(), ElementsAre("broken", "broken"));
}

TEST_F(Tasks, ABoundTaskGoesWithItsOwnerAndTakesItsCalleesAlong) {
    auto owner = std::make_unique<Owner>();
    const Task<> shared = owner->Scope.Share(owner->Outer(scheduler.Delay(0.1)));
    scheduler.RunFree(NoteAfter(shared, "never"));
    owner.reset();
    // Goes past the 0.1 s delay, 6 frames, so a task still alive would have resumed.
    Step(10);
    EXPECT_TRUE(shared.IsCancelled());
    EXPECT_THAT(notes, IsEmpty());
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(Tasks, ASharedFlowFinishesAfterItsCallerIsGone) {
    TaskScope service;
    auto caller = std::make_unique<Owner>();
    caller->Scope.Run(caller->Outer(service.Share(NoteAfter(scheduler.NextFrame(), "finished"))));
    caller.reset();
    Step();
    EXPECT_THAT(notes, ElementsAre("finished"));
    EXPECT_TRUE(service.IsIdle());
}

TEST_F(Tasks, ATaskThatCancelsItselfRunsToItsNextWait) {
    Owner owner;
    owner.Scope.Run(owner.CancelItself(&scheduler));
    // The first frame cancels and counts once; the other two would show a second count if the next
    // wait resumed.
    Step(3);
    EXPECT_EQ(owner.Count, 1);
}

TEST_F(Tasks, WhenAllOutlastsACancelledMember) {
    CancellationSource cancellation;
    const Task<> all = WhenAll({scheduler.Delay(9, Clock::Engine, cancellation.Token()), scheduler.Delay(0.05)});
    cancellation.Cancel();
    // The delay of 0.05 s takes 3 frames, so after 2 the cancelled member alone must not end the
    // whole.
    Step(2);
    EXPECT_FALSE(all.IsDone());
    Step();
    EXPECT_TRUE(all.IsCancelled());
}

TEST(WorkerThreads, ResultsFailuresAndPostsArriveOnTheMainThread) {
    Scheduler scheduler;
    std::thread::id postedOn;
    const auto value = scheduler.RunOnWorker([&] {
        scheduler.Post([&] { postedOn = std::this_thread::get_id(); });
        Log::Info("from a worker");
        return std::this_thread::get_id();
    });
    const Task<> failing = scheduler.RunOnWorker([] { throw std::runtime_error("broken"); });
    // With the work over, only its delivery is pending, so the next check does not depend on
    // timing.
    scheduler.JoinWorkers();
    EXPECT_FALSE(value.IsDone());
    scheduler.Step();
    EXPECT_NE(value.Result(), std::this_thread::get_id());
    EXPECT_EQ(postedOn, std::this_thread::get_id());
    EXPECT_THROW(failing.Result(), std::runtime_error);
}

} // namespace
} // namespace Ember

/*
 * Runs the timer service and the state machines built on it against a clock stepped by hand. Run
 * advances the service frame by frame and returns a trace, in which the callbacks made by Note
 * leave their letters and a bar closes a frame. The tests compare whole traces, which pins down
 * both the order of the calls and the frame they fall in.
 */
#include "Engine/Base/Scheduler.h"
#include "Game/Gameplay/Level/TimeConfig.h"
#include "Game/Gameplay/Services/TimerService.h"
#include "Game/Gameplay/StateMachine/StateMachine.h"

#include <gtest/gtest.h>

namespace Ember {
namespace {

enum class Step { None, A, B, C };

// A frame is a quarter of a game second, which floats count exactly.
class GameTimers : public testing::Test {
protected:
    // The multiplier makes a step of 1/60 second count as 15 / 60 = 0.25, and the delta is updated
    // after it to take it in.
    GameTimers() {
        Clock.SetTimeMultiplier(15.0f);
        Clock.UpdateTimeDelta();
    }

    // What happens, with a bar after each frame.
    std::string Run(int frames) {
        while (frames-- > 0) {
            Timers.UpdateSystem();
            Trace += '|';
        }
        // Empties the trace as well, so letters left between two runs open the next result.
        return std::exchange(Trace, {});
    }
    std::function<void()> Note(char mark) {
        return [this, mark] { Trace += mark; };
    }

    Scheduler Engine;
    TimeConfig Clock{Engine};
    TimerService Timers{Clock, EngineLogger()};
    std::string Trace;
};

TEST_F(GameTimers, FireInOrderAtMostOnceAFrameAndNeverInTheFrameThatMadeThem) {
    Timers.RegisterDelayed(0.5f, Note('a'));
    Timers.RegisterEntry(0.01f, Note('r'), "", 3);
    Timers.RegisterDelayed(0.0f, [this] { Timers.RegisterDelayed(0.0f, Note('n')); });
    Timers.RegisterDelayed(1.0f, Note('d'), 0.4f, [this](float) { Trace += 'p'; });
    // At 0.25 a frame, 0.5 falls due in frame two and 1.0 in frame four. The 0.4 interval is first
    // passed at 0.5, hence the p beside a; n, made in frame one, waits for frame two.
    EXPECT_EQ(Run(5), "r|arpn|r|pd||");
}

TEST_F(GameTimers, KillSparesANewTimerOnlyWhenAskedTo) {
    Timers.RegisterDelayed(0.0f, Note('a'), "spared");
    Timers.RegisterDelayed(0.0f, Note('b'), "killed");
    Timers.RegisterEntry(0.0f, Note('c'), "running", TimerService::Forever);
    Timers.Kill("spared", true);
    Timers.Kill("killed", false);
    EXPECT_EQ(Run(2), "ac|c|");

    Timers.Pause("running", true);
    EXPECT_EQ(Run(1), "|");
    // This timer has stepped before, so sparing new ones does not save it.
    Timers.Kill("running", true);
    EXPECT_EQ(Timers.TryGetRemaining("running"), std::nullopt);
    Timers.RegisterDelayed(0.0f, Note('x'), "running");
    EXPECT_EQ(Run(2), "||") << "an id is taken until the step after its kill";
}

TEST_F(GameTimers, AMachineHandsOverAfterADurationOrAtOnceAndDropsAnOvertakenHandOver) {
    const auto machine = std::make_shared<StateMachine<Step>>(Timers);
    machine->AddState(Step::A, {0.5f, Note('A'), Note('a'), Always(Step::B)});
    machine->AddState(Step::B, {0.0f, Note('B'), Note('b'), Always(Step::C)});
    machine->AddState(Step::C, {1.0f, Note('C'), Note('c'), {}});
    machine->SetState(Step::A);
    machine->SetState(Step::A);
    // Setting A twice enters it once. A ends at 0.5, and B with its zero duration passes on to C
    // within the same frame.
    EXPECT_EQ(Run(3), "A|aBbC||");

    machine->SetState(Step::A);
    machine->SetState(Step::C);
    EXPECT_EQ(Run(3), "cAaC|||");
}

TEST_F(GameTimers, AStateMayDisposeAndDropItsOwnMachineWhichEndsTheTicking) {
    auto machine = std::make_shared<TimePeriodAttackMachine<Step>>(Timers);
    machine->AddState(Step::A, {.Duration = 0.5f, .GetNextState = Always(Step::B)});
    // The exchange empties the outer pointer first, while the temporary keeps the machine alive
    // until Dispose returns.
    machine->AddState(
        Step::B, {.OnEnter = [&] { std::exchange(machine, nullptr)->Dispose(); }, .GetNextState = Always(Step::C)});
    machine->AddState(Step::C, {.OnEnter = Note('C')});
    machine->StartTicking(0.25f, 1.0f, Note('t'), Note('e'));
    machine->SetState(Step::A);
    EXPECT_EQ(Run(5), "t|t||||");
}

TEST_F(GameTimers, TellWhatIsLeftAndStepAStateOnlyWhileItsMachineRuns) {
    Timers.RegisterDelayed(1.0f, Note('d'), "timed");
    EXPECT_EQ(Timers.TryGetRemaining("timed"), std::nullopt) << "not before its first step";
    Run(1);
    EXPECT_EQ(Timers.TryGetRemaining("timed"), 0.75f);

    const auto machine = std::make_shared<StateMachine<Step>>(Timers);
    machine->AddState(Step::A, {.OnUpdate = Note('u')});
    machine->Update();
    machine->SetState(Step::A);
    machine->Update();
    machine->Dispose();
    machine->Update();
    EXPECT_EQ(Run(3), "u||d|");
}

} // namespace
} // namespace Ember

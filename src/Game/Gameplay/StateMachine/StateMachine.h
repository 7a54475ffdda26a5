#pragma once

#include "Engine/Base/Event.h"
#include "Game/Gameplay/Services/OwnedTimer.h"

#include <functional>
#include <map>
#include <memory>

namespace Ember {

/// A running machine as its unit sees it.
class IUnitStateMachine : public std::enable_shared_from_this<IUnitStateMachine> {
public:
    virtual ~IUnitStateMachine() = default;

    /// The state stays as it is, but no longer hands over.
    virtual void StopTimers() = 0;
    /// Ends the machine for good, without leaving its state. Safe to repeat, and safe from inside a state.
    virtual void Dispose() = 0;
};

/// One state of a machine over the enum T, whose zero value means no state.
template <class T>
struct StateBase {
    float Duration = 0.0f; // game time; without one the state hands over at once
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<T()> GetNextState; // asked as the state ends; without a successor the state stays
    std::function<void()> OnUpdate;  // for whoever steps the machine; the battle's machines move by time and events
};

/// For a state whose successor is always the same.
template <class T>
std::function<T()> Always(T next) {
    return [next] { return next; };
}

/// States that hand over to each other after their durations. Make it with make_shared: a state may drop the last
/// reference to its own machine.
template <class T>
class StateMachine : public IUnitStateMachine {
public:
    explicit StateMachine(TimerService& timers) : _handOver(timers) {}

    void AddState(T key, StateBase<T> state) { _states.insert_or_assign(key, std::move(state)); }
    /// The key must have a state.
    StateBase<T>& GetState(T key) { return _states.at(key); }
    T GetCurrentState() const { return _currentState; }

    /// Ignored for the current state, and from inside a change of state.
    void SetState(T next) {
        if (_isDisposed || _isTransitioning)
            return;
        const auto keepAlive = shared_from_this();
        _isTransitioning = true;
        while (next != _currentState)
            next = Enter(next);
        _isTransitioning = false;
    }

    void StopTimers() override { _handOver.Cancel(); }

    /// Steps the current state, unless it is being left or entered, or the machine is over.
    void Update() {
        if (const StateBase<T>* state = Find(_currentState);
            state && state->OnUpdate && !_isTransitioning && !_isDisposed)
            state->OnUpdate();
    }

    void Dispose() override {
        _isDisposed = true;
        _handOver.Cancel();
    }

    Event<T> OnStateChanged;

private:
    static T Successor(const StateBase<T>& state) { return state.GetNextState ? state.GetNextState() : T{}; }

    const StateBase<T>* Find(T key) const {
        const auto found = _states.find(key);
        return found == _states.end() ? nullptr : &found->second;
    }

    // Answers the state to go on to at once, or the entered one to stay in it.
    T Enter(T key) {
        _handOver.Cancel();
        if (const StateBase<T>* left = Find(_currentState); left && left->OnExit)
            left->OnExit();
        _currentState = key;

        const StateBase<T>* state = Find(key);
        if (!state)
            return key;
        if (state->OnEnter)
            state->OnEnter();
        OnStateChanged.Raise(key);

        const T next = _isDisposed ? T{} : Successor(*state);
        if (next == T{})
            return key;
        if (state->Duration <= 0.0f)
            return next;
        _handOver.After(state->Duration, [this, state] { SetState(Successor(*state)); });
        return key;
    }

    std::map<T, StateBase<T>> _states;
    T _currentState{};
    OwnedTimer _handOver;
    bool _isTransitioning = false;
    bool _isDisposed = false;
};

/// A machine that can also strike at intervals for a while.
template <class T>
class TimePeriodAttackMachine : public StateMachine<T> {
public:
    explicit TimePeriodAttackMachine(TimerService& timers) : StateMachine<T>(timers), _tick(timers), _end(timers) {}

    /// Ignored while ticking. A tick that falls into the last frame comes before the end.
    void StartTicking(float tickPeriod, float duration, std::function<void()> onTick, std::function<void()> onEnd) {
        if (std::exchange(_isTicking, true))
            return;
        _tick.Every(tickPeriod, std::move(onTick));
        _end.After(duration, [this, onEnd = std::move(onEnd)] {
            StopTicking();
            onEnd();
        });
    }

    void StopTicking() {
        _isTicking = false;
        _tick.Cancel();
        _end.Cancel();
    }

    void Dispose() override {
        StopTicking();
        StateMachine<T>::Dispose();
    }

private:
    OwnedTimer _tick;
    OwnedTimer _end;
    bool _isTicking = false;
};

} // namespace Ember

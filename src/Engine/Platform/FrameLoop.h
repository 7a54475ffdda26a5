#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Platform/QuitSignals.h"

#include <functional>
#include <optional>

union SDL_Event;

namespace Ember {

class GameWindow;
class World;

/// Turns the time that has passed into whole steps of 1/60 s.
class StepPacer {
public:
    /// Beyond this a slow machine plays in slow motion, rather than falling ever further behind.
    static constexpr int MaxStepsPerFrame = 5;

    int StepsFor(double elapsedSeconds);
    double SecondsUntilNextStep() const;

private:
    double _owed = 0.0; // steps
};

/// Runs a world in a window: hands it the input, steps it on the clock, and has a frame drawn after the steps.
class FrameLoop {
public:
    FrameLoop(GameWindow& window, World& world);

    /// True when the window is minimised, and once more before `Run` returns. A paused world stands still.
    Event<bool> PauseChanged;
    Event<bool> FocusChanged;
    /// Sees the input before the game does, and keeps what it returns true for.
    std::function<bool(const SDL_Event&)> InputFilter;

    /// Returns when the window is closed, SIGTERM or SIGINT arrives, or `Stop` is called. Once it runs, and until the
    /// loop is destroyed, those two signals ask for this quit; before, they end the program at once, as does a second
    /// that comes before a frame has read the first.
    void Run(const std::function<void()>& draw);
    void Stop() { _isRunning = false; }

private:
    void Dispatch(const SDL_Event& event);
    void HandleWindow(const SDL_Event& event);
    void SetPaused(bool isPaused);
    void FitScreen();

    GameWindow& _window;
    World& _world;
    bool _isRunning = true;
    bool _isPaused = false;
    // Kept through what follows the loop, so that a second Ctrl-C does not cut the quit short.
    std::optional<QuitSignals> _quitSignals;
};

} // namespace Ember

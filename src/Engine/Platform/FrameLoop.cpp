/*
 * Drives the game from one loop: each pass drains SDL's events, checks for a quit signal, turns
 * the time since the last pass into whole world steps, then draws once and sleeps until the next
 * step is due. Window and app events change the loop's own state, while the rest go past the input
 * filter to the world's `Input`. Pausing skips steps and drawing but not events, which is how the
 * loop learns to resume.
 */
#include "Engine/Platform/FrameLoop.h"

#include "Engine/Base/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/GameWindow.h"
#include "Engine/Render/Screen.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace Ember {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr int PausedPollMilliseconds = 100;

std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Return;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_BACKQUOTE:
        return Key::Backquote;
    case SDLK_F12:
        return Key::F12;
    default:
        return std::nullopt;
    }
}

void HandInput(const SDL_Event& event, const GameWindow& window, Input& input) {
    // Mouse positions come in window units, so they are divided by the logical size, not the pixel
    // size. The half aims at the middle of the unit: x = 0 in a window 540 wide becomes 0.5 / 540.
    const auto mouseAt = [&](int x, int y) { return window.ToScreen((Vec2(x, y) + 0.5f) / window.LogicalSize()); };
    // SDL's finger ids have 64 bits; keeping the low 31 gives an `int` that is never negative.
    const auto finger = [&] { return static_cast<int>(event.tfinger.fingerId & 0x7FFFFFFF); };
    const auto fingerAt = [&] { return window.ToScreen({event.tfinger.x, event.tfinger.y}); };

    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Press(Input::MouseId, mouseAt(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input.Release(Input::MouseId, mouseAt(event.button.x, event.button.y));
        break;
    case SDL_MOUSEMOTION:
        input.Move(Input::MouseId, mouseAt(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        input.Scroll(mouseAt(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
        input.Press(finger(), fingerAt());
        break;
    case SDL_FINGERMOTION:
        input.Move(finger(), fingerAt());
        break;
    case SDL_FINGERUP:
        input.Release(finger(), fingerAt());
        break;
    case SDL_TEXTINPUT:
        input.TypeText(event.text.text);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (const std::optional<Key> key = KeyOf(event.key.keysym.sym))
            input.SetKey(*key, event.type == SDL_KEYDOWN);
        break;
    default:
        break;
    }
}

} // namespace

int StepPacer::StepsFor(double elapsedSeconds) {
    // The fraction carries over to the next call: 0.04 s is 2.4 steps, so 2 are returned and 0.4
    // stays owed. After 0.5 s all 30 whole steps are taken off but only 5 returned, and the other
    // 25 are dropped for good.
    _owed += elapsedSeconds * StepsPerSecond;
    const double whole = std::floor(_owed);
    _owed -= whole;
    return static_cast<int>(std::min<double>(whole, MaxStepsPerFrame));
}

double StepPacer::SecondsUntilNextStep() const {
    // `StepsFor` leaves less than one step owed, so the wait is above zero: with 0.4 owed it is
    // 0.6 / 60 = 0.01 s.
    return (1.0 - _owed) / StepsPerSecond;
}

FrameLoop::FrameLoop(GameWindow& window, World& world) : _window(window), _world(world) {
    FitScreen();
}

void FrameLoop::Run(const std::function<void()>& draw) {
    _quitSignals.emplace();
    StepPacer pacer;
    auto last = std::chrono::steady_clock::now();
    while (_isRunning) {
        // With a null event SDL leaves what arrived in the queue for the poll below. The timeout
        // bounds the wait, so that a quit signal is still noticed while no event comes.
        if (_isPaused)
            SDL_WaitEventTimeout(nullptr, PausedPollMilliseconds);
        for (SDL_Event event; SDL_PollEvent(&event);)
            Dispatch(event);
        if (_quitSignals->Answer())
            Stop();

        const auto now = std::chrono::steady_clock::now();
        // `last` moves on in paused passes too, so the time spent paused is never owed as steps on
        // resuming.
        const Seconds elapsed = now - std::exchange(last, now);
        if (_isPaused || !_isRunning)
            continue;

        const int steps = pacer.StepsFor(elapsed.count());
        if (steps > 0) {
            // Comes before the steps, so that they and the drawing see a resized window's new
            // size.
            FitScreen();
            for (int step = 0; step < steps; ++step)
                _world.Step();
            draw();
            _window.Swap();
        }
        // Counted from `now`, taken before the steps and the drawing, so their time is part of the
        // wait and not added to it.
        std::this_thread::sleep_until(now + Seconds(pacer.SecondsUntilNextStep()));
    }
    // Raised directly, as `SetPaused` would stay silent if the loop ended while paused.
    Log::Guard([this] { PauseChanged.Raise(true); });
}

void FrameLoop::Dispatch(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        Stop();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        break;
    case SDL_WINDOWEVENT:
        HandleWindow(event);
        break;
    default:
        if (!InputFilter || !InputFilter(event))
            HandInput(event, _window, _world.System<Input>());
        break;
    }
}

void FrameLoop::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        SetPaused(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        SetPaused(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Log::Guard([this] { FocusChanged.Raise(true); });
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // A button let go while another window has the focus may send no release here, so held
        // presses are cancelled, before the listeners hear of the loss.
        _world.System<Input>().CancelPresses();
        Log::Guard([this] { FocusChanged.Raise(false); });
        break;
    default:
        break;
    }
}

void FrameLoop::SetPaused(bool isPaused) {
    // Only a change is raised: maximising a window that was not paused tells the listeners
    // nothing.
    if (std::exchange(_isPaused, isPaused) != isPaused)
        Log::Guard([&] { PauseChanged.Raise(isPaused); });
}

void FrameLoop::FitScreen() {
    // Takes the viewport's size without the bars, the same area that `ToScreen` measures input in.
    _world.System<Screen>().Size = _window.View().Size;
}

} // namespace Ember

#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Input/PointerRouter.h"
#include "Engine/Scene/World.h"

#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace Ember {

enum class Key { Backspace, Return, Escape, Backquote, F12 };

/// A finger on the screen, or the mouse with its left button down. Positions are screen pixels from the bottom left.
struct Finger {
    int Id = 0;
    Vec2 Position, StartPosition;
    Vec2 LastPosition;          // at the end of the step before
    bool StartedOverUi = false; // it went down on a control or a plate
    int Age = 0;                // steps
    float Travel = 0.0f;        // the farthest it has been from its start
};

/// Takes the window's raw input at any time and hands it out at the start of the next step: first to the UI, through
/// the hit test and the input gate, and then as gestures, which consult neither.
class Input : public WorldSystem {
public:
    static constexpr int MouseId = -1;

    explicit Input(World& world);

    void Press(int pointer, Vec2 position);
    /// For the mouse also while its button is up.
    void Move(int pointer, Vec2 position);
    void Release(int pointer, Vec2 position);
    /// Ends every press without a click or a tap, as when the window loses the focus.
    void CancelPresses();
    /// Scrolls a list under the mouse; over the scene it is a pinch. Positive is away from the player.
    void Scroll(Vec2 position, float notches);
    void TypeText(std::string text);
    /// A held key repeats by going down again.
    void SetKey(Key key, bool down);

    Event<const Finger&> FingerDown;
    Event<const Finger&> FingerUpdate; // every step, for every finger on the screen
    Event<const Finger&> FingerUp;     // the finger has already left `Fingers`
    Event<const Finger&> FingerTap;    // after the `FingerUp` of a short press that hardly moved
    Event<const std::string&> TextTyped;
    Event<Key> KeyTyped;

    std::span<const Finger> Fingers() const { return _fingers; }
    /// The fingers' spread over their spread in the step before; 1 without a pinch.
    float PinchScale() const { return _pinchScale; }

    bool IsKeyHeld(Key key) const { return _heldKeys.contains(key); }
    bool WasKeyPressed(Key key) const { return _step.PressedKeys.contains(key); }
    bool WasKeyReleased(Key key) const { return _step.ReleasedKeys.contains(key); }
    bool WasFingerPressed() const { return _step.FingerPressed; }
    bool WasFingerReleased() const { return _step.FingerReleased; }
    Vec2 PointerPosition() const { return _pointerPosition; }
    float ScrollDelta() const { return _step.Notches; }

    PointerRouter& Router() { return _router; }

    void OnInput() override;

private:
    /// What happened in the current step.
    struct StepRecord {
        std::set<Key> PressedKeys, ReleasedKeys;
        bool FingerPressed = false, FingerReleased = false;
        float Notches = 0.0f;
    };

    void HandlePress(int pointer, Vec2 position);
    Finger* Track(int pointer, Vec2 position);
    void HandleRelease(int pointer, Vec2 position, bool cancelled);
    void UpdatePinch();

    PointerRouter _router;
    std::vector<std::function<void()>> _queue;
    std::vector<Finger> _fingers;
    std::set<Key> _heldKeys;
    StepRecord _step;
    Vec2 _pointerPosition;
    float _pinchScale = 1.0f;
    float _wheelPinch = 0.0f; // notches still to be played out
};

} // namespace Ember

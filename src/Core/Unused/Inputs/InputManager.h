/*
 * Puts a replaceable layer between input queries and the engine. InputManager forwards each query
 * to the executor it was given, and DefaultInputExecutor answers from the engine's Input by
 * treating fingers as mouse button 0. Neither class stores input state, so an answer is as current
 * as the Input behind it.
 */
#pragma once

#include "Engine/Input/Input.h"

namespace Ember {

/// Plain queries of the current step's input.
class IInputExecutor {
public:
    virtual ~IInputExecutor() = default;

    virtual bool GetKey(Key key) const = 0;
    virtual bool GetKeyDown(Key key) const = 0;
    virtual bool GetKeyUp(Key key) const = 0;
    virtual bool GetMouseButton(int button) const = 0;
    virtual bool GetMouseButtonUp(int button) const = 0;
    virtual bool GetMouseButtonDown(int button) const = 0;
    virtual Vec2 mousePosition() const = 0;
    virtual Vec2 mouseScrollDelta() const = 0;
    virtual bool touchSupported() const = 0;
    // Valid indices for GetTouch run from 0 to one less than this.
    virtual int touchCount() const = 0;
    /// Throws for an index without a touch.
    virtual Finger GetTouch(int index) const = 0;
};

/// Answers from the engine's input, where the only mouse button is 0 and is a finger.
class DefaultInputExecutor final : public IInputExecutor {
public:
    // Keeps a reference, so the input must outlive this executor.
    explicit DefaultInputExecutor(const Input& input) : _input(input) {}

    bool GetKey(Key key) const override { return _input.IsKeyHeld(key); }
    bool GetKeyDown(Key key) const override { return _input.WasKeyPressed(key); }
    bool GetKeyUp(Key key) const override { return _input.WasKeyReleased(key); }
    // Held for as long as at least one finger is down, whichever finger it is.
    bool GetMouseButton(int button) const override { return button == 0 && touchCount() > 0; }
    bool GetMouseButtonUp(int button) const override { return button == 0 && _input.WasFingerReleased(); }
    bool GetMouseButtonDown(int button) const override { return button == 0 && _input.WasFingerPressed(); }
    Vec2 mousePosition() const override { return _input.PointerPosition(); }
    // The engine reports a single scroll value, which goes into y; x is always zero.
    Vec2 mouseScrollDelta() const override { return {0.0f, _input.ScrollDelta()}; }
    bool touchSupported() const override { return true; }
    int touchCount() const override { return static_cast<int>(_input.Fingers().size()); }
    Finger GetTouch(int index) const override {
        // The negative check has to come before the cast below, which would turn -1 into a huge
        // index. With two touches, 0 and 1 pass and 2 throws.
        if (index < 0 || index >= touchCount())
            throw std::out_of_range("There is no touch " + std::to_string(index));
        return _input.Fingers()[static_cast<std::size_t>(index)];
    }

private:
    const Input& _input;
};

/// Keyboard and mouse queries through a replaceable executor. Without one nothing is pressed.
class InputManager {
public:
    // The executor is not owned: it must stay alive until another one, or null, replaces it. Null
    // brings back the state in which nothing is pressed.
    void SetInputExecutor(const IInputExecutor* executor) { _inputExecutor = executor; }

    // The pointer is tested first, so a missing executor gives false and is never called. The
    // queries below work the same way.
    bool GetKey(Key key) const { return _inputExecutor && _inputExecutor->GetKey(key); }
    bool GetKeyDown(Key key) const { return _inputExecutor && _inputExecutor->GetKeyDown(key); }
    bool GetKeyUp(Key key) const { return _inputExecutor && _inputExecutor->GetKeyUp(key); }
    bool GetMouseButton(int button) const { return _inputExecutor && _inputExecutor->GetMouseButton(button); }
    bool GetMouseButtonUp(int button) const { return _inputExecutor && _inputExecutor->GetMouseButtonUp(button); }
    bool GetMouseButtonDown(int button) const { return _inputExecutor && _inputExecutor->GetMouseButtonDown(button); }
    // Without an executor this is the zero point, which a caller can't tell from a real pointer at
    // that position.
    Vec2 mousePosition() const { return _inputExecutor ? _inputExecutor->mousePosition() : Vec2(0.0f); }

private:
    const IInputExecutor* _inputExecutor = nullptr;
};

} // namespace Ember

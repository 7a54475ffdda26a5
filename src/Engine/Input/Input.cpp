/*
 * Queues raw pointer, wheel, text and key input as closures and runs them in order of arrival when
 * OnInput is called. Handling them keeps the list of pressed fingers and the record of the current
 * step, informs the UI router and raises the events. The pinch is worked out after the queue, and
 * then each finger still down gets its update.
 */
#include "Engine/Input/Input.h"

#include "Engine/Base/Log.h"
#include "Engine/Ui/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace Ember {
namespace {

constexpr int LongestTap = 30;    // steps
constexpr float TapSlack = 10.0f; // screen pixels
constexpr float PinchPerNotch = 1.15f;
constexpr float WheelEasing = 0.25f; // share of the waiting notches that a step plays

} // namespace

Input::Input(World& world) : _router(world.System<UiSystem>()) {}

void Input::Press(int pointer, Vec2 position) {
    _queue.emplace_back([=, this] { HandlePress(pointer, position); });
}

void Input::Move(int pointer, Vec2 position) {
    _queue.emplace_back([=, this] {
        if (Track(pointer, position))
            _router.Move(pointer, position);
    });
}

void Input::Release(int pointer, Vec2 position) {
    _queue.emplace_back([=, this] { HandleRelease(pointer, position, false); });
}

void Input::CancelPresses() {
    _queue.emplace_back([this] {
        // Each release erases its finger, which ends the loop. Id and position are passed by
        // value, since the finger leaves the vector during the call.
        while (!_fingers.empty())
            HandleRelease(_fingers.back().Id, _fingers.back().Position, true);
    });
}

void Input::Scroll(Vec2 position, float notches) {
    _queue.emplace_back([=, this] {
        _step.Notches += notches;
        if (!_router.Scroll(position, notches))
            _wheelPinch += notches;
    });
}

void Input::TypeText(std::string text) {
    _queue.emplace_back([this, text = std::move(text)] { TextTyped.Raise(text); });
}

void Input::SetKey(Key key, bool down) {
    _queue.emplace_back([=, this] {
        if (!down) {
            if (_heldKeys.erase(key) > 0)
                _step.ReleasedKeys.insert(key);
            return;
        }
        // A repeat finds the key already held, so it counts as typed again but not as newly
        // pressed.
        if (_heldKeys.insert(key).second)
            _step.PressedKeys.insert(key);
        KeyTyped.Raise(key);
    });
}

void Input::OnInput() {
    _step = {};
    for (Finger& finger : _fingers) {
        // Taken before the queue moves anything, so it holds where the step before ended.
        finger.LastPosition = finger.Position;
        ++finger.Age;
    }
    // Input queued by a handler lands in the emptied queue and waits for the next step.
    for (const auto& deliver : std::exchange(_queue, {}))
        Log::Guard(deliver);
    UpdatePinch();
    for (const Finger& finger : _fingers)
        FingerUpdate.Raise(finger);
}

void Input::HandlePress(int pointer, Vec2 position) {
    // A pointer that is still down is ended as cancelled first, so ids stay unique and no tap is
    // raised.
    if (Track(pointer, position))
        HandleRelease(pointer, position, true);
    _step.FingerPressed = true;
    Finger& finger = _fingers.emplace_back(Finger{pointer, position, position, position});
    finger.StartedOverUi = _router.Press(pointer, position);
    FingerDown.Raise(finger);
}

Finger* Input::Track(int pointer, Vec2 position) {
    _pointerPosition = position;
    const auto finger = std::ranges::find(_fingers, pointer, &Finger::Id);
    if (finger == _fingers.end())
        return nullptr;
    finger->Position = position;
    finger->Travel = std::max(finger->Travel, glm::distance(position, finger->StartPosition));
    return &*finger;
}

void Input::HandleRelease(int pointer, Vec2 position, bool cancelled) {
    const Finger* tracked = Track(pointer, position);
    if (!tracked)
        return;
    // A copy, because the erase below would leave the pointer dangling.
    const Finger finger = *tracked;
    // A drag that began and ended between two steps still shows its last position.
    if (finger.Position != finger.LastPosition)
        Log::Guard([&] { FingerUpdate.Raise(finger); });
    std::erase_if(_fingers, [pointer](const Finger& other) { return other.Id == pointer; });
    _step.FingerReleased = true;

    // A click handler that fails must not leave a gesture without its end.
    Log::Guard([&] { _router.Release(pointer, position, cancelled); });
    FingerUp.Raise(finger);
    // Travel is the farthest distance, so a drag that returns to its start is no tap.
    if (!cancelled && finger.Age <= LongestTap && finger.Travel <= TapSlack)
        FingerTap.Raise(finger);
}

void Input::UpdatePinch() {
    // A notch is spread over several steps, as a pinch by hand is.
    const float played = std::abs(_wheelPinch) < 0.02f ? _wheelPinch : _wheelPinch * WheelEasing;
    // One notch plays 0.25, then 0.1875 and so on; a rest below 0.02 goes at once, so the scales
    // multiply to about 1.15.
    _wheelPinch -= played;
    _pinchScale = std::pow(PinchPerNotch, played);
    if (_fingers.size() < 2)
        return;

    const float before = glm::distance(_fingers[0].LastPosition, _fingers[1].LastPosition);
    const float now = glm::distance(_fingers[0].Position, _fingers[1].Position);
    // Two fingers replace the wheel's scale, unless either spread is zero.
    if (before > 0.0f && now > 0.0f)
        _pinchScale = now / before;
}

} // namespace Ember

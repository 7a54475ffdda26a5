/*
 * Turns one press into repeated Hold events, timed by the update step. A release discards the
 * press and both its timers.
 */
#include "Core/Unused/HoldButton.h"

namespace Ember {

void HoldButton::OnPointerUp(const PointerEvent&) {
    _press.reset();
    OnEndHold.Raise();
}

void HoldButton::OnUpdate(float deltaTime) {
    if (!_press)
        return;
    _press->HoldTime += deltaTime;
    if (_press->HoldTime < HoldDuration)
        return;
    // Counts only from the update that reaches HoldDuration, so with the defaults the first Hold
    // comes about 0.6 seconds after the press.
    _press->UpgradeTimer += deltaTime;
    if (_press->UpgradeTimer < UpgradeInterval)
        return;
    _press->UpgradeTimer = 0.0f;
    if (!std::exchange(_press->IsRepeating, true))
        OnStartHold.Raise();
    Hold.Raise();
}

} // namespace Ember

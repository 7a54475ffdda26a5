/*
 * Passes vibration requests to the device when it has a vibrator and the player's setting allows
 * it. VibrateEffect also keeps a gate: it closes when a pulse starts, and Tick must be called with
 * the elapsed seconds to open it again. The other overloads bypass that gate.
 */
#include "Core/Haptics/VibrationController.h"

#include "Core/User/IUserController.h"
#include "Core/Utils/Logger.h"
#include "Engine/Platform/Facilities.h"

namespace Ember {

// CheckHasVibrator already uses _vibrator here, which works because that member is declared, and
// so initialised, before _hasVibrator.
VibrationController::VibrationController(IVibrator& vibrator, IUserController& users, const EngineLogger& logger)
    : _vibrator(vibrator), _users(users), _hasVibrator(CheckHasVibrator()) {
    TypedLogger<VibrationController>(logger).Log("VIBRATION HAS: {}", _hasVibrator ? "True" : "False");
}

void VibrationController::OnInit() {
    const UserData& state = _users.User();
    // The event reports only later changes, so the present value is read first.
    _vibrationEnabled = state.IsActiveVibration();
    _setting = state.VibrationEnableChange.Subscribe([this](bool isEnabled) { ChangeVibrationEnabled(isEnabled); });
    _vibrateNow = false;
}

void VibrationController::Tick(float deltaTime) {
    if (!_vibrateNow)
        return;
    _vibrationTime += deltaTime;
    // Converts seconds to milliseconds: with ticks of 0.016 s, 16 and 32 keep the gate closed and
    // 48 opens it.
    _vibrateNow = _vibrationTime * 1000 <= PulseMilliseconds;
}

void VibrationController::VibrateEffect(VibrationEffect effect) {
    if (_vibrateNow || !_hasVibrator)
        return;
    // The 64-bit duration selects the overload that checks the setting and drives the device.
    Vibrate(GetVibrationDuration(effect));
    _vibrationTime = 0;
    _vibrateNow = true;
}

bool VibrationController::CheckHasVibrator() const {
    return _vibrator.HasVibrator();
}

void VibrationController::Vibrate() {
    if (CanVibrate())
        VibrateEffect(VibrationEffect::SHORT_VIBRATION);
}

void VibrationController::Vibrate(std::int64_t milliseconds) {
    if (CanVibrate())
        _vibrator.Vibrate(milliseconds);
}

void VibrationController::Vibrate(std::span<const std::int64_t> pattern, int repeat) {
    if (CanVibrate())
        _vibrator.VibratePattern(pattern, repeat);
}

void VibrationController::VibratePredefined(VibrationEffect effect) {
    if (CanVibrate())
        _vibrator.VibratePredefined(static_cast<int>(effect));
}

void VibrationController::Cancel() {
    if (CanVibrate())
        _vibrator.Cancel();
}

void VibrationController::GetPreparedPatternAndVibrate() {
    _vibrator.VibratePredefined(static_cast<int>(VibrationEffect::DEFAULT_AMPLITUDE));
}

} // namespace Ember

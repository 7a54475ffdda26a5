#pragma once

#include "Core/Flow/BaseController.h"
#include "Core/Haptics/IVibrationController.h"

#include <cstdint>
#include <span>

namespace Ember {

class EngineLogger;
class IUserController;
class IVibrator;

/// The game's short vibrations. They follow the player's vibration setting.
class VibrationController : public BaseController, public IVibrationController {
public:
    VibrationController(IVibrator& vibrator, IUserController& users, const EngineLogger& logger);

    void OnInit() override;
    void Tick(float deltaTime);

    void VibrateEffect(VibrationEffect effect) override;

    bool HasVibrator() const { return _hasVibrator; }
    bool CheckHasVibrator() const;
    bool CanVibrate() const { return _hasVibrator && _vibrationEnabled; }
    void ChangeVibrationEnabled(bool isEnabled) { _vibrationEnabled = isEnabled; }
    static std::int64_t GetVibrationDuration(VibrationEffect) { return PulseMilliseconds; }

    // These do nothing unless `CanVibrate`.
    void Vibrate();
    void Vibrate(std::int64_t milliseconds);
    void Vibrate(std::span<const std::int64_t> pattern, int repeat);
    void VibratePredefined(VibrationEffect effect);
    void Cancel();

    /// The device's default effect, whatever the setting.
    void GetPreparedPatternAndVibrate();
    /// Lets the next pulse through at once.
    void StopCycleVibration() { _vibrateNow = false; }

private:
    static constexpr std::int64_t PulseMilliseconds = 35;

    IVibrator& _vibrator;
    IUserController& _users;
    bool _hasVibrator;
    bool _vibrationEnabled = false;
    bool _vibrateNow = false;
    float _vibrationTime = 0; // s since the pulse began
    Subscription _setting;
};

} // namespace Ember

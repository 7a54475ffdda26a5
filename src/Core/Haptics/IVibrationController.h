#pragma once

namespace Ember {

enum class VibrationEffect {
    DEFAULT_AMPLITUDE = -1,
    EFFECT_CLICK = 0,
    EFFECT_DOUBLE_CLICK = 1,
    EFFECT_HEAVY_CLICK = 5,
    EFFECT_TICK = 2,
    SHORT_VIBRATION = 6,
    MEDIUM_VIBRATION = 7,
    LONG_VIBRATION = 8,
    VERY_SHORT_VIBRATION = 9,
    MATCH3_SHORT = 10,
    MATCH3_MEDIUM = 11,
    MATCH3_LONG = 12,
};

class IVibrationController {
public:
    virtual ~IVibrationController() = default;

    /// One short pulse, the same for every effect. Dropped while another is running.
    virtual void VibrateEffect(VibrationEffect effect) = 0;
};

} // namespace Ember

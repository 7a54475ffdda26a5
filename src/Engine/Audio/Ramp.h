#pragma once

#include "Engine/Audio/AudioClip.h"

namespace Ember {

/// A gain that glides to its target a frame at a time: a sudden change would be heard as a click.
class Ramp {
public:
    void GlideTo(float target, float seconds) {
        _target = target;
        _framesLeft = static_cast<int>(seconds * AudioSampleRate);
        if (_framesLeft <= 0)
            _value = target;
    }

    float Next() {
        if (_framesLeft > 0)
            _value += (_target - _value) / _framesLeft--;
        return static_cast<float>(_value);
    }

private:
    double _value = 1.0;
    double _target = 1.0;
    int _framesLeft = 0;
};

} // namespace Ember

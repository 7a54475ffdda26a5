#pragma once

#include "Core/Haptics/VibrationController.h"
#include "Core/Sound/SoundManager.h"
#include "Engine/Audio/AudioMixer.h"

namespace Ember {

struct CoreServices;
struct EngineServices;

/// Sound and haptics. Nothing is heard until an `AudioOutput` plays the mixer.
struct SoundServices {
    SoundServices(EngineServices& engine, CoreServices& core);

    AudioMixer Mixer;
    SoundManager Sound;
    VibrationController Vibration;

private:
    Subscription _tick;
};

} // namespace Ember

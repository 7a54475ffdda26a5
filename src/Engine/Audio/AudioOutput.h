#pragma once

#include <cstdint>

namespace Ember {

class AudioMixer;

/// Plays a mixer on the machine's sound device. A machine without one stays silent.
class AudioOutput {
public:
    explicit AudioOutput(AudioMixer& mixer);
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;
    ~AudioOutput();

    bool HasDevice() const { return _device != 0; }
    void SetPaused(bool isPaused);

private:
    void* _alsa = nullptr; // the ALSA library, kept quiet while SDL may use it
    bool _isInitialized = false;
    std::uint32_t _device = 0;
};

} // namespace Ember

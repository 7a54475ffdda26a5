#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/Ramp.h"

#include <mutex>
#include <vector>

namespace Ember {

struct VoiceOptions {
    bool Loop = false;
    float Delay = 0;     // s of silence first
    float StartTime = 0; // s into the clip; ignored unless it lies inside
    float VolumeScale = 1;
};

/// Sounds clips into one group of the mixer that made it, for as long as someone holds it. Safe on any thread.
class AudioSource {
public:
    /// Plays the clip in place of whatever the source is playing.
    void Play(std::shared_ptr<const AudioClip> clip, const VoiceOptions& options = {});
    /// Plays the clip over whatever the source is playing.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, const VoiceOptions& options = {});
    void Stop();

    /// The linear volume, reached over `seconds`.
    void SetVolume(float volume, float seconds = 0);

    /// Adds the next frames to `samples`.
    void MixInto(std::span<float> samples);

private:
    struct Voice {
        std::shared_ptr<const AudioClip> Clip;
        VoiceOptions Options;
        std::size_t SilentSamples = 0;
        std::unique_ptr<ClipReader> Reader = nullptr; // opened by the first mix: a silent game decodes nothing
        bool IsOver = false;

        void Read(std::span<float> samples);
    };

    std::mutex _mutex;
    std::vector<Voice> _voices;
    Ramp _volume;
    std::vector<float> _gains;
    std::vector<float> _decoded;
};

} // namespace Ember

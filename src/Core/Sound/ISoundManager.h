#pragma once

#include "Core/Sound/AudioClipType.h"
#include "Engine/Audio/AudioMixerType.h"
#include "Engine/Base/Cancellation.h"
#include "Engine/Base/Task.h"

#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Ember {

class AudioSource;

struct SoundOptions {
    std::shared_ptr<AudioSource> Source = nullptr; // the caller's own: such a play is neither limited nor gated
    AudioMixerType Mixer = AudioMixerType::Sound;
    bool Loop = false;
    float Delay = 0;                               // s
    std::optional<int> MaxSameClip = std::nullopt; // copies at once: 3 if not given, but 1 for PlayRandom and PlayLoop
    bool NeedUseDelayAfterPrevious = false;        // refuse a replay that comes too soon
    float StartTime = 0;                           // s into the clip
};

/// Plays the effects, the music and the ambience. A failure is logged and never reaches the caller.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    virtual void Play(AudioClipType type, const SoundOptions& options = {}) = 0;

    /// Each flips its switch in the player's state and saves. The ambience follows the sound switch.
    virtual void ToggleSound() = 0;
    virtual void ToggleMusic() = 0;

    /// Starts whichever of the two loops is not playing.
    virtual void PlayGameMusicAndAmbient() = 0;

    /// Plays one of `types` after every `period` seconds, until `maxTime` has passed or the result is cancelled.
    virtual CancellationSource PlayPeriodically(std::vector<AudioClipType> types, float period,
                                                const SoundOptions& options = {},
                                                float maxTime = std::numeric_limits<float>::max()) = 0;
    virtual void PlayRandom(const std::vector<AudioClipType>& types, const SoundOptions& options = {}) = 0;
    virtual void StopSoundsByType(AudioMixerType mixer) = 0;

    /// Keeps the music down for as long as the clip lasts.
    virtual void PlayJingle(AudioClipType type) = 0;

    /// Plays the last `duration` seconds of the clip.
    virtual Task<> PlayLastPart(AudioClipType type, SoundOptions options = {}, float duration = 1) = 0;
};

} // namespace Ember

#pragma once

#include "Engine/Audio/AudioMixerType.h"
#include "Engine/Audio/AudioSource.h"

#include <array>
#include <string_view>

namespace Ember {

enum class AudioSnapshot { Default, MusicDown };

/// Sums the sources through three groups. A group's level is its parameter plus what the snapshot takes off.
/// It needs no device: whoever calls `Mix` hears the game. Safe on any thread.
class AudioMixer {
public:
    /// In dB. A group at this level or below is silent.
    static constexpr float MuteVolume = -80.0f;

    std::shared_ptr<AudioSource> CreateSource(AudioMixerType group);

    /// The parameters are "SfxVolume", "MusicVolume" and "AmbienceVolume", in dB. Another name throws.
    float GetParameter(std::string_view name);
    void SetParameter(std::string_view name, float decibels);

    void TransitionTo(AudioSnapshot snapshot, float seconds);

    /// Fills `samples` with the next interleaved stereo frames, all within -1..1.
    void Mix(std::span<float> samples);

private:
    struct Group {
        std::string_view Parameter;
        float Decibels = 0;
        Ramp Level{};
        Ramp SnapshotLevel{};
        std::vector<std::weak_ptr<AudioSource>> Sources{};
    };

    Group& GroupOf(AudioMixerType type) { return _groups.at(static_cast<std::size_t>(type)); }
    Group& GroupOf(std::string_view parameter);

    std::mutex _mutex;
    std::array<Group, 3> _groups{{{"SfxVolume"}, {"MusicVolume"}, {"AmbienceVolume"}}};
    std::vector<float> _groupSamples;
};

} // namespace Ember

/*
 * Mixes each group's sources into a scratch buffer, scales that by the group's gain and adds it to
 * the output, which is limited at the end. Callers change levels and add sources while another
 * thread mixes, so one mutex guards the groups. The mixer holds its sources weakly: a source falls
 * silent when its last owner lets go.
 */
#include "Engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Ember {

namespace {

constexpr float MusicDownDecibels = -15.0f;
constexpr float ParameterGlideSeconds = 0.01f;

float ToGain(float decibels) {
    // For example, -15 dB gives a gain of about 0.18 and 0 dB gives 1.
    return decibels <= AudioMixer::MuteVolume ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

/// Leaves ordinary levels alone and rounds off a pile-up of sounds, which would otherwise clip.
float Limit(float sample) {
    constexpr float Knee = 0.8f;
    const float excess = std::abs(sample) - Knee;
    // The curve leaves the knee with slope 1, so there is no kink, and nears 1 without passing it:
    // 1.0 becomes about 0.95.
    return excess <= 0 ? sample : std::copysign(Knee + (1 - Knee) * std::tanh(excess / (1 - Knee)), sample);
}

} // namespace

std::shared_ptr<AudioSource> AudioMixer::CreateSource(AudioMixerType group) {
    auto source = std::make_shared<AudioSource>();
    const std::scoped_lock lock(_mutex);
    auto& sources = GroupOf(group).Sources;
    // Sources that nobody holds are dropped here; `Mix` merely skips them.
    std::erase_if(sources, [](const auto& other) { return other.expired(); });
    sources.push_back(source);
    return source;
}

float AudioMixer::GetParameter(std::string_view name) {
    const std::scoped_lock lock(_mutex);
    // The level last set, even while the gain is still gliding towards it.
    return GroupOf(name).Decibels;
}

void AudioMixer::SetParameter(std::string_view name, float decibels) {
    const std::scoped_lock lock(_mutex);
    Group& group = GroupOf(name);
    group.Decibels = decibels;
    // With nothing to click, the level applies at once: a muted game must not open with a blip.
    group.Level.GlideTo(ToGain(decibels), group.Sources.empty() ? 0 : ParameterGlideSeconds);
}

void AudioMixer::TransitionTo(AudioSnapshot snapshot, float seconds) {
    const std::scoped_lock lock(_mutex);
    const float decibels = snapshot == AudioSnapshot::MusicDown ? MusicDownDecibels : 0.0f;
    // Kept apart from the parameter's ramp, so neither overwrites the other. Gains multiply, so
    // decibels add: -20 dB with the music down sounds at -35 dB.
    GroupOf(AudioMixerType::Music).SnapshotLevel.GlideTo(ToGain(decibels), seconds);
}

void AudioMixer::Mix(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    const std::scoped_lock lock(_mutex);
    for (Group& group : _groups) {
        _groupSamples.assign(samples.size(), 0.0f);
        for (const auto& entry : group.Sources) {
            // The lock keeps the source alive until it is mixed, even if its owner lets go
            // meanwhile.
            if (const auto source = entry.lock())
                source->MixInto(_groupSamples);
        }
        for (std::size_t left = 0; left + 1 < samples.size(); left += AudioChannels) {
            // Both ramps advance once a frame, not once a sample, and do so for a group without
            // sources too.
            const float gain = group.Level.Next() * group.SnapshotLevel.Next();
            samples[left] += _groupSamples[left] * gain;
            samples[left + 1] += _groupSamples[left + 1] * gain;
        }
    }
    std::ranges::transform(samples, samples.begin(), Limit);
}

AudioMixer::Group& AudioMixer::GroupOf(std::string_view parameter) {
    const auto group = std::ranges::find(_groups, parameter, &Group::Parameter);
    if (group == _groups.end())
        throw std::invalid_argument("The mixer has no parameter " + std::string(parameter));
    return *group;
}

} // namespace Ember

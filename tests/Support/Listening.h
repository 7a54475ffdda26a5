#pragma once

#include "Engine/Audio/AudioMixer.h"

#include <cmath>
#include <numeric>

namespace Ember {

/// Half a second of a sine at half of full scale. It is a whole number of waves, so it loops.
inline std::filesystem::path ToneFile() {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename("tone.ogg");
}

/// Mixes that long and gives the level that was heard: 1 for the tone at full volume, 0 for silence.
inline float Listen(AudioMixer& mixer, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * AudioSampleRate) * AudioChannels);
    mixer.Mix(samples);
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return static_cast<float>(std::sqrt(8 * energy / static_cast<double>(samples.size())));
}

} // namespace Ember

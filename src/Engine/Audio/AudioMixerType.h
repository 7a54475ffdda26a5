#pragma once

namespace Ember {

/// The groups of the mixer.
enum class AudioMixerType { Sound, Music, Ambience };

} // namespace Ember

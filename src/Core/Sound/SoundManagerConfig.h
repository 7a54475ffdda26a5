#pragma once

#include "Core/Sound/AudioClipType.h"

#include <boost/describe/class.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace Ember {

struct AudioClipConfig {
    std::string ClipType; // the name of an AudioClipType
    float Volume = 1;
};
BOOST_DESCRIBE_STRUCT(AudioClipConfig, (), (ClipType, Volume))

/// The volumes of single clips, from the configuration file of this name.
struct SoundManagerConfig {
    std::vector<AudioClipConfig> Clips;

    /// 1 for a clip that is not listed.
    float VolumeOf(AudioClipType type) const {
        const auto entry = std::ranges::find(Clips, ClipName(type), &AudioClipConfig::ClipType);
        return entry == Clips.end() ? 1.0f : entry->Volume;
    }
};
BOOST_DESCRIBE_STRUCT(SoundManagerConfig, (), (Clips))

} // namespace Ember

/*
 * Translates between clips and names through an array filled from the enum's own list, so a clip's
 * value is the index of its name.
 */
#include "Core/Sound/AudioClipType.h"

#include <algorithm>
#include <array>

namespace Ember {

namespace {

#define EMBER_NAME(name) #name,
constexpr std::array<std::string_view, AudioClipTypeCount> Names{EMBER_AUDIO_CLIPS(EMBER_NAME)};
#undef EMBER_NAME

} // namespace

std::string_view ClipName(AudioClipType type) {
    // A negative value wraps to a huge index here, so the single check below refuses it too.
    const auto index = static_cast<std::size_t>(type);
    return index < Names.size() ? Names[index] : std::string_view();
}

std::optional<AudioClipType> FindClipType(std::string_view name) {
    if (name == "None") {
        return AudioClipType::None;
    }
    const auto found = std::ranges::find(Names, name);
    if (found == Names.end()) {
        return std::nullopt;
    }
    return static_cast<AudioClipType>(found - Names.begin());
}

} // namespace Ember

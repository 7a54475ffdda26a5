#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace Ember {

/// Where a change of a balance comes from. A receipt is kept off the displayed balance until its source is released,
/// unless the source is NONE.
enum class RewardSource : std::int16_t {
    NONE,
    REWARD_WINDOW,
    GAME_TASK,
    COMPLETE_LEVEL,
    SETTINGS_WINDOW,
    CHEST_WINDOW,
    COLLECTION_WINDOW,
    CHEAT_WINDOW
};
BOOST_DESCRIBE_ENUM(RewardSource, NONE, REWARD_WINDOW, GAME_TASK, COMPLETE_LEVEL, SETTINGS_WINDOW, CHEST_WINDOW,
                    COLLECTION_WINDOW, CHEAT_WINDOW)

} // namespace Ember

#pragma once

#include "Support/GameDriver.h"

namespace Ember {

/// From the home screen: taps Play, waits for the deployment, puts a group of `unit` on the player's zone 2 and taps
/// it, which opens its card. False when the deployment never came.
[[nodiscard]] bool OpenUnitCardInTheNextBattle(GameDriver& game, const std::string& unit);

} // namespace Ember

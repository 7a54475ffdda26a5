#pragma once

#include "Core/Model/LevelConfig.h"
#include "Core/Model/SystemModel.h"

namespace Ember {

/// A small configuration with round numbers, for battles that must not depend on the shipped balance.
///
/// Every unit has radius 0.4, no defence, card levels 1 and 2, and merge levels 1 to 3 with 1, 2 and 4 units.
/// "dummy" stands still and hurts nobody; "sword", "bow" and "cannon" only attack; "assassin", "bomber", "spinner",
/// "sweeper", "mage", "sniper" and "healer" have one ability each. The hero "champion" takes two swords of merge level
/// 2 and a bow. A battle starts with 100, each wave adds 30, a roll costs 10 and an upgrade 20; the deck is sword and
/// bow.
SystemModel MakeBattleModel();

/// The units that fight.
const std::vector<std::string>& FixtureFighters();

LevelConfig MakeLevel(std::vector<WaveConfig> waves);

} // namespace Ember

#pragma once

#include "Core/Model/UnitKinds.h"

#include <string>

namespace Ember::LocaleHelper {

/// The term of a rarity's name. Throws for a value that is no rarity.
std::string TermForRarity(Rarity rarity);

/// The rarity's name in the player's language.
std::string LocaleForRarity(Rarity rarity);

} // namespace Ember::LocaleHelper

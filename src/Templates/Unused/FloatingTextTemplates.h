#pragma once

#include "Game/Unused/RunMode/FloatingTexts.h"

namespace Ember {

class Kit;

/// Both float their texts up from the middle of the root's parent.
DamagePanel::Parts BuildDamagePanel(Node& root, const Kit& kit);
StatusPanel::Parts BuildStatusPanel(Node& root, const Kit& kit);

TextLabel& BuildHitsPanel(Node& root, const Kit& kit);

} // namespace Ember

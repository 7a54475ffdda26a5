#pragma once

#include "Core/Unused/Popups.h"

namespace Ember {

class Kit;

// Speech bubbles that stand on their root's position.
Popup::Parts BuildPopup(Node& root, const Kit& kit);
RewardPopup::Parts BuildRewardPopup(Node& root, const Kit& kit);

} // namespace Ember

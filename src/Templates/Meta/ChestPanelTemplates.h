/*
 * Declares the function that builds the chest panel under a root.
 */
#pragma once

#include "UI/GUI/Meta/ChestPanel.h"

namespace Ember {

class Kit;

ChestPanel::Parts BuildChestPanel(Node& root, const Kit& kit, const ChestPanelItem::Services& services);

} // namespace Ember

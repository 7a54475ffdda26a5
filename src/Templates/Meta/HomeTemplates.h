#pragma once

#include "UI/GUI/Meta/MetaBottomPanelController.h"
#include "UI/GUI/Meta/PlayButtonController.h"

namespace Ember {

class Kit;

/// The tabs in the configured order, each with the window that it opens.
MetaBottomPanelController::Parts BuildTabBar(Node& root, const Kit& kit, const std::vector<MetaTabInfo>& tabs);
PlayButtonController::Parts BuildPlayButton(Node& root, const Kit& kit);

} // namespace Ember

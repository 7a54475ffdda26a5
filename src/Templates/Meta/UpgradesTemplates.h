#pragma once

#include "UI/GUI/Meta/LevelUpPanel.h"
#include "UI/GUI/Meta/UpgradesWindow.h"

namespace Ember {

class ISoundManager;
class Kit;

/// The cards hold on to `sound` for their click.
UpgradesWindow::Parts BuildUpgradesWindow(Node& root, const Kit& kit, ISoundManager& sound);
LevelUpPanel::Parts BuildLevelUpPanel(Node& root, const Kit& kit);

} // namespace Ember

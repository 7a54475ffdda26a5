#pragma once

#include "UI/GUI/Core/CoreCompletedRound.h"
#include "UI/GUI/Core/CoreCompletedWindow.h"

// What ends a wave and a battle.
namespace Ember {

class Kit;

CoreCompletedRound::Parts BuildRoundBanner(Node& root, const Kit& kit);
CoreCompletedWindow::Parts BuildResultWindow(Node& root, const Kit& kit);

} // namespace Ember

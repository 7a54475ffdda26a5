/*
 * Declares the builders for the pause window, the yes/no question and the currency counter.
 */
#pragma once

#include "UI/GUI/Core/Unused/PausePanels.h"

namespace Ember {

class Kit;
class TextLabel;

CorePausePanel::Parts BuildPausePanel(Node& root, const Kit& kit);
CoreYesNoPanel::Parts BuildYesNoPanel(Node& root, const Kit& kit);
TextLabel& BuildGachaValuePanel(Node& root, const Kit& kit);

} // namespace Ember

#pragma once

#include "UI/GUI/Core/CoreCharacterMarksPanel.h"
#include "UI/GUI/Core/CoreHealthBarPanel.h"

namespace Ember {

class Kit;

// The two panels that follow things on the battlefield. Only the sell button stops a finger.
CoreCharacterMarksPanel::Parts BuildCharacterMarksPanel(Node& root, const Kit& kit);
CoreHealthBarPanel::Parts BuildHealthBarPanel(Node& root, const Kit& kit);

} // namespace Ember

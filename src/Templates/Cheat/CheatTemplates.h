#pragma once

#include "UI/GUI/Cheat/CheatFieldPanel.h"
#include "UI/GUI/Cheat/CheatWindowController.h"

namespace Ember {

class Kit;

/// The developer tools' nodes, on a canvas of their own over the game and under the loader.
struct CheatLayer {
    Button& CheatButton;
    Node& OldCheatWindow;
    TextLabel& DebugText;
};

CheatLayer BuildCheatLayer(Node& root, const Kit& kit);
CheatWindowController::Parts BuildCheatWindow(Node& root, const Kit& kit);
CheatFieldPanel::Parts BuildDicePanel(Node& root, const Kit& kit);

} // namespace Ember

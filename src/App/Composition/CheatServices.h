#pragma once

#include "UI/GUI/Cheat/CheatActions.h"
#include "UI/GUI/Cheat/CheatController.h"

namespace Ember {

struct GameInstaller;

/// The developer tools, which only a developer build or a debug build has. Made with the game's controllers.
struct CheatServices {
    explicit CheatServices(GameInstaller& game);

    CheatActions Actions;
    Handle<CheatController> Controller;
};

/// The dice panel, whose debug area shows only where cheats are on.
void AddCheatTemplates(GameInstaller& game);

} // namespace Ember

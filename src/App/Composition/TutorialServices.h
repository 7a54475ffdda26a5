#pragma once

#include "Core/Tutorial/TutorialController.h"
#include "Core/Tutorial/TutorialGUIHelper.h"

namespace Ember {

struct GameInstaller;

/// The tutorials: their controller and the lookup of their targets. Made with the game's controllers, since the
/// controller reads the configuration and the player state.
struct TutorialServices {
    explicit TutorialServices(GameInstaller& game);

    TutorialGUIHelper Helper;
    TutorialController Controller;
};

/// The overlay "Tutorial" and the arrow "ArrowContainer".
void AddTutorialTemplates(GameInstaller& game);

} // namespace Ember

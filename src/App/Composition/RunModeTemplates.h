#pragma once

#include "UI/GUI/Core/Unused/LevelUpWindows.h"

namespace Ember {

struct GameInstaller;

/// The battle's experience as the open battle scene has it: none in the shipped battle.
ExpSource SceneExp(GameInstaller& game);

/// The HUD panels and card windows of the older run mode, reading the experience from `exp`.
void AddRunModeTemplates(GameInstaller& game, ExpSource exp);

} // namespace Ember

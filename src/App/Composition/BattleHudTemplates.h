#pragma once

namespace Ember {

struct GameInstaller;

/// The panels and windows of the battle's HUD.
void AddBattleHudTemplates(GameInstaller& game);

} // namespace Ember

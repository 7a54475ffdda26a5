#pragma once

namespace Ember {

struct GameInstaller;

/// Panels and popups that the game can open and no flow of it does.
void AddUnusedTemplates(GameInstaller& game);

} // namespace Ember

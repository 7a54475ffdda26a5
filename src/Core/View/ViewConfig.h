#pragma once

#include "Core/View/ViewIds.h"

namespace Ember {

/// In the order in which they are shown.
using PanelSet = std::vector<UiPanel>;

/// The fixed layout rules: which panels go with what, and under which root each window and panel lies.
namespace ViewConfig {

PanelSet GetNeededPanels(Scene scene);
/// Ends in `BlockingBackground` when the window needs it.
PanelSet GetNeededPanels(Window window);

bool WindowNeedsBack(Window window);
bool WindowNotNeedSafeZone(Window window);
bool PanelNotNeedSafeZone(UiPanel panel);
/// The world is not drawn behind a fullscreen window.
bool IsWindowFullscreen(Window window);
bool AlwaysTopPanel(UiPanel panel);
bool AlwaysTopWindow(Window window);
/// A switch of panel sets leaves these panels standing.
bool DontHideWhenUpdate(UiPanel panel);

} // namespace ViewConfig
} // namespace Ember

#pragma once

#include "UI/GUI/Meta/ChestWindow.h"
#include "UI/GUI/Meta/ShopWindow.h"

namespace Ember {

class Kit;

/// The shop tab leaves the top and the bottom of the screen to the home screen's panels.
ShopWindow::Parts BuildShopWindow(Node& root, const Kit& kit);
ChestWindow::Parts BuildChestWindow(Node& root, const Kit& kit);

} // namespace Ember

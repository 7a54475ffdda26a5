#pragma once

#include "UI/GUI/Meta/MetaQuestsWindow.h"

namespace Ember {

class Kit;

/// The kit must outlive the window: its rows are made as they are needed.
MetaQuestsWindow::Parts BuildMetaQuestsWindow(Node& root, const Kit& kit);

} // namespace Ember

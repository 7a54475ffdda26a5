#pragma once

#include "UI/GUI/Meta/MetaSettingsButton.h"
#include "UI/GUI/Meta/MetaSettingsPanel.h"

namespace Ember {

class Kit;

struct SettingsLook {
    MetaSettingsPanel::Parts Panel;
    Node& PanelRoot; // for the panel's component
    Button &CloseButton, &MainButton;
    Node& Blocker;
};

/// The gear, and the settings that it opens over a dim.
SettingsLook BuildSettings(Node& root, const Kit& kit);

} // namespace Ember

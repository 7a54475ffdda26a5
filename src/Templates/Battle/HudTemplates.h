#pragma once

#include "UI/GUI/Core/CoreLevelWavesProgressBar.h"
#include "UI/GUI/Core/CoreSettingsButton.h"
#include "UI/GUI/Core/DeploymentPanel.h"
#include "UI/GUI/Core/StatusPanels.h"

// What frames the battlefield. It keeps to the top 235 and the bottom 480 reference pixels.
namespace Ember {

class Kit;

/// Draw orders of what must cover the HUD's panels, whichever of them was made last.
namespace HudOrder {
inline constexpr int Popup = 10, Pause = 20, Result = 30;
}

DeploymentPanel::Parts BuildDeploymentPanel(Node& root, const Kit& kit);
CoreLevelWavesProgressBar::Parts BuildWavesBar(Node& root, const Kit& kit);
CorePowerPanel::Parts BuildPowerPanel(Node& root, const Kit& kit);
TextLabel& BuildVersionPanel(Node& root, const Kit& kit);
CoreSettingsButton::Parts BuildCoreSettings(Node& root, const Kit& kit);

/// A line of a pause window: icon, caption and switch.
SwitchView AddSettingRow(Node& parent, const Kit& kit, const std::string& name, std::string_view icon, std::string term,
                         float top);

} // namespace Ember

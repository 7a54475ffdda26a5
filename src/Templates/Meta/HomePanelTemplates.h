#pragma once

#include "UI/GUI/Meta/MetaInfoPanels.h"
#include "UI/GUI/Meta/MetaLevelPanel.h"
#include "UI/GUI/Meta/MetaPopups.h"

// The panels of the home screen above the village.
namespace Ember {

class Kit;

void BuildHomeBackground(Node& root, const Kit& kit);
void BuildProfilePanel(Node& root, const Kit& kit);
MetaPowerPanel::Parts BuildRankPanel(Node& root, const Kit& kit);
TextLabel& BuildValuePanel(Node& root, const Kit& kit);
StageInfoView::Parts BuildStageInfo(Node& root, const Kit& kit);
/// The marks' template uses the kit, which must outlive the panel.
MetaLevelPanel::Parts BuildLevelTrack(Node& root, const Kit& kit);
LocationNamePanel::Parts BuildLocationName(Node& root, const Kit& kit);

struct ReloadLook {
    MetaReloadPopup::Parts Popup;
    Node &BigWinLogo, &BadLuckLogo;
};
ReloadLook BuildReloadPopup(Node& root, const Kit& kit);

} // namespace Ember

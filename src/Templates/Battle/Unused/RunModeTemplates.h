#pragma once

#include "UI/GUI/Core/Unused/LevelUpWindows.h"
#include "UI/GUI/Core/Unused/RunModePanels.h"
#include "UI/GUI/Core/Unused/SpeedControls.h"
#include "UI/GUI/Core/Unused/StatPanel.h"

// The HUD of the older run mode, which is played for experience and skill cards.
namespace Ember {

class Kit;
class LocaleControllerBase;

/// Where a card of a picker reports its click, once the picker's controller stands.
using CardClick = std::function<void(CardView&)>;

SpeedButton::Parts BuildSpeedButton(Node& root, const Kit& kit);
TDSettingsButton::Parts BuildTDSettingsButton(Node& root, const Kit& kit);
TDSettingsPanel::Parts BuildTDSettingsPanel(Node& root, const Kit& kit);
CoreMoneyCounter::Parts BuildMoneyCounter(Node& root, const Kit& kit);
Node& BuildObjectivesPanel(Node& root, const Kit& kit);
TextLabel& BuildRoundBar(Node& root, const Kit& kit);
std::pair<CanvasGroup*, CanvasGroup*> BuildTutorHelper(Node& root, const Kit& kit);
StatPanel::Parts BuildStatPanel(Node& root, const Kit& kit);
/// Under the stat panel: the bubble of one event's stat changes, folded away.
StatsPopupView::Parts BuildStatsPopup(Node& root, const Kit& kit);

/// Shows the template's own skill cards.
LevelUpWindow::Parts BuildLevelUpWindow(Node& root, const Kit& kit, const LocaleControllerBase& locale,
                                        const CardClick& click);
std::vector<CardView*> BuildStartSkillsWindow(Node& root, const Kit& kit, const LocaleControllerBase& locale,
                                              const CardClick& click);
/// The cards and the body that appears after a moment.
std::pair<std::vector<CardView*>, Node*> BuildLevelUpPanel(Node& root, const Kit& kit,
                                                           const LocaleControllerBase& locale, const CardClick& click);

} // namespace Ember

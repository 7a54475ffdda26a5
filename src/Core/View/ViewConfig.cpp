/*
 * Answers layout questions from fixed lists and keeps no state. The two GetNeededPanels build the
 * sets that ViewManager::SwitchPanelsTo shows in list order, while it hides open panels that are
 * neither in the set nor named by DontHideWhenUpdate. Membership in a list decides each yes-or-no
 * rule; WindowNeedsBack alone turns the answer round.
 */
#include "Core/View/ViewConfig.h"

#include <algorithm>

namespace Ember::ViewConfig {
namespace {

template <class Id>
bool IsOneOf(Id id, std::initializer_list<Id> ids) {
    return std::ranges::find(ids, id) != ids.end();
}

// After the Meta scene's set, a switch to UpgradesWindow hides MetaProfilePanel, PlayButton,
// MetaLevelPanel and StageInfoView; MetaBackground and MetaBottomPanel stay through
// DontHideWhenUpdate.
PanelSet OwnPanels(Window window) {
    using enum UiPanel;
    switch (window) {
    case Window::UpgradesWindow:
        return {MetaPowerPanel, MetaValuePanel, MetaSettingsButton};
    case Window::ChoiceWindow:
        return {CoreStatsPanel};
    case Window::CollectionWindow:
        return {MetaProfilePanel, MetaPowerPanel, MetaValuePanel, MetaSettingsButton};
    case Window::ShopWindow:
        return {MetaProfilePanel, MetaValuePanel, MetaSettingsButton};
    default:
        return {};
    }
}

} // namespace

PanelSet GetNeededPanels(Scene scene) {
    using enum UiPanel;
    switch (scene) {
    case Scene::Meta:
        return {MetaBackground, MetaProfilePanel, MetaBottomPanel, MetaSettingsButton, PlayButton,
                MetaPowerPanel, MetaValuePanel,   MetaLevelPanel,  StageInfoView};
    case Scene::Core:
        return {CoreSettingsButton,        CorePowerPanel,     VersionPanel,
                CoreLevelWavesProgressBar, CoreHealthBarPanel, CoreCharacterMarksPanel};
    case Scene::BattleSimulation:
        return {CoreStatsPanel, CoreMoneyCounter};
    default:
        return {};
    }
}

PanelSet GetNeededPanels(Window window) {
    PanelSet panels = OwnPanels(window);
    // The shade has to be part of the set, or a switch would hide one that is already up.
    // ChestWindow has no panels of its own and gets just BlockingBackground; HeroWindow gets an
    // empty set.
    if (WindowNeedsBack(window))
        panels.push_back(UiPanel::BlockingBackground);
    return panels;
}

// The list names the exceptions, so a window added to the enum gets a shade unless it is entered
// here.
bool WindowNeedsBack(Window window) {
    using enum Window;
    return !IsOneOf(window,
                    {DetailsWindow, OpenIconWindow, HeroWindow, UpgradesWindow, LevelUpWindow, ChoiceWindow,
                     LuckTreasure, LuckyMerchant, WheelOfFortune, TreasureWindow, BattleWindow, FightWindow,
                     StartSkillsWindow, ElixirChoiceWindow, MetaQuestsWindow, CoreCompletedRound, SimpleRewardPopup});
}

bool WindowNotNeedSafeZone(Window window) {
    using enum Window;
    return IsOneOf(
        window, {CoreCompletedWindow, CoreCompletedRound, TDSettingsPanel, ShopWindow, CollectionWindow, ChestWindow});
}

bool PanelNotNeedSafeZone(UiPanel panel) {
    using enum UiPanel;
    return IsOneOf(panel, {PauseButton, DamagePanel, VersionPanel, MetaBottomPanel});
}

bool IsWindowFullscreen(Window window) {
    return IsOneOf(window, {});
}

bool AlwaysTopPanel(UiPanel panel) {
    using enum UiPanel;
    return IsOneOf(panel,
                   {MetaProfilePanel, MetaBottomPanel, EquipItemPanel, TextPopup, LevelUpPanel, MetaSettingsButton,
                    CorePausePanel, MetaReloadPopup, MetaPowerPanel, MetaValuePanel, CoreYesNoPanel});
}

bool AlwaysTopWindow(Window window) {
    using enum Window;
    return IsOneOf(window,
                   {SettingsPanel, DetailsWindow, OpenIconWindow, RewardWindow, CompleteGameWindow, SurveyRateWindow,
                    SurveyPositiveFeedback, SurveyNegativeFeedback, SurveyDone, AchievementsWindow, DailyQuestsWindow,
                    MergeWindow, MergeRewardWindow, FightWindow, MetaQuestsWindow});
}

// Spares panels from SwitchPanelsTo only; HidePanels does not ask this.
bool DontHideWhenUpdate(UiPanel panel) {
    using enum UiPanel;
    return IsOneOf(panel, {MetaBackground, MetaBottomPanel, VersionPanel});
}

} // namespace Ember::ViewConfig

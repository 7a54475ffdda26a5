/*
 * Turns the battle's requests into calls on the view manager and on the panels it hands back.
 * Showing goes through Show, which creates the need for a cast to the concrete panel; setting up
 * or hiding goes through Get, and a panel that is not there is passed over.
 */
#include "UI/GUI/Core/BattleHud.h"

#include "Core/View/IViewManager.h"
#include "UI/GUI/Core/CoreCompletedRound.h"
#include "UI/GUI/Core/CoreUnitPanel.h"
#include "UI/GUI/Core/DeploymentPanel.h"

namespace Ember {

void BattleHud::ShowDeploymentPanel(DeploymentControls controls) {
    // The cast is to a reference, so a view of another type registered under this id throws
    // std::bad_cast.
    auto& panel = dynamic_cast<DeploymentPanel&>(_views.Show(UiPanel::DeploymentPanel));
    panel.SetShow(true);
    panel.Setup(std::move(controls));
}

// The controls are dropped when the panel is not there, so ShowDeploymentPanel has to come first.
void BattleHud::SetupRollView(RollControls controls) {
    if (auto* panel = _views.Get<DeploymentPanel>(UiPanel::DeploymentPanel))
        panel->GachaView().Setup(std::move(controls));
}

void BattleHud::HideDeploymentPanel() {
    if (auto* panel = _views.Get<DeploymentPanel>(UiPanel::DeploymentPanel))
        panel->SetShow(false);
}

void BattleHud::ShowUnitPanel(const GroupPtr& group) {
    dynamic_cast<CoreUnitPanel&>(_views.Show(UiPanel::CoreUnitPanel)).Setup(*group);
}

void BattleHud::HideUnitPanel() {
    if (auto* panel = _views.Get<CoreUnitPanel>(UiPanel::CoreUnitPanel))
        panel->SetShow(false);
}

void BattleHud::HideUpgradesPanel() {
    _views.Hide(UiPanel::CoreUpgradesPanel);
}

void BattleHud::ShowRoundReward(int wave, int rollCurrency, const RewardModel*, std::function<void()> onClose) {
    _views.Show(Window::CoreCompletedRound, {.ForceOpen = true});
    // The battle waits for `onClose`; without a banner to call it later, it is called at once.
    if (auto* banner = _views.Get<CoreCompletedRound>(Window::CoreCompletedRound))
        banner->Setup(wave, rollCurrency, std::move(onClose));
    else
        onClose();
}

Task<> BattleHud::HideRoundReward() {
    return _views.AsyncHide(Window::CoreCompletedRound);
}

} // namespace Ember

#pragma once

#include "Game/Gameplay/Presenters.h"

namespace Ember {

class IViewManager;

/// Opens and closes the panels and the banner for the battle's rules. It keeps none of them: the banner destroys the
/// panels, so each call looks them up anew.
class BattleHud : public IBattleHud {
public:
    explicit BattleHud(IViewManager& views) : _views(views) {}

    void ShowDeploymentPanel(DeploymentControls controls) override;
    void SetupRollView(RollControls controls) override;
    void HideDeploymentPanel() override;

    void ShowUnitPanel(const GroupPtr& group) override;
    void HideUnitPanel() override;
    void HideUpgradesPanel() override;

    void ShowRoundReward(int wave, int rollCurrency, const RewardModel* reward, std::function<void()> onClose) override;
    Task<> HideRoundReward() override;

private:
    IViewManager& _views;
};

} // namespace Ember

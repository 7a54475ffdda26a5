/*
 * Declares the window for a finished battle, which takes one BattleResult and handles it in
 * HandleArguments. The constructor receives two bundles: Parts with the nodes, labels and button
 * to fill, and Services with the controllers it calls. Both are kept for the window's whole life
 * and shared by the private steps, together with the flag _canContinue.
 */
#pragma once

#include "Core/View/BaseUIController.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"

namespace Ember {

class Battle;
class Button;
class IExternalController;
class ISceneFlowManager;
class ISoundManager;
class IUserController;
class IVibrationController;
class IViewManager;
class LocationController;
class RewardController;
class StatisticActionsController;
class TextLabel;
struct SystemModel;

/// Ends every battle, won, lost or left: books the result and the rewards, saves, and leads to the home screen.
class CoreCompletedWindow : public TypedUIController<BattleResult> {
public:
    struct RewardCell {
        Node& Root;
        TextLabel& Amount;
    };
    /// What enters with the animation has a `CanvasGroup`.
    struct Parts {
        Node &WinState, &WinTitle, &Chapter;
        TextLabel &ChapterText, &UnlockText;
        Node &LoseState, &LoseTitle;
        Node &RewardCaption, &RewardRow;
        RewardCell Gold, UnitKeys, HeroKeys;
        Button& Continue;
    };
    struct Services {
        IUserController& Users;
        const SystemModel& Model;
        // The qualified type is needed because the member has the same name as the class, which it
        // would otherwise hide within this struct.
        Ember::Battle& Battle;
        LocationController& Locations;
        RewardController& Rewards;
        StatisticActionsController& Statistics;
        IExternalController& External;
        IViewManager& Views;
        ISceneFlowManager& SceneFlow;
        ISoundManager& Sound;
        IVibrationController& Vibration;
    };

    // The bundles may be temporaries, since they are copied, but the nodes and services they refer
    // to must outlive the window.
    CoreCompletedWindow(Node& node, const Parts& parts, const Services& services);

protected:
    void HandleArguments(const BattleResult& result) override;
    void OnDestroy() override;

private:
    void SendStatistics(const BattleResult& result) const;
    void BookWin();
    void ShowUnlocks(int locationIndex);
    void PayRewards();
    void PlayAnimation(bool isWin);
    void ContinueClick();

    Parts _parts;
    Services _use;
    bool _canContinue = false;
};

} // namespace Ember

#pragma once

#include <boost/describe/enum.hpp>

#include <string>
#include <vector>

namespace Ember {

/// A reason for which game input can be closed.
BOOST_DEFINE_ENUM_CLASS(InputSource, GameFieldProcessChest, GameFieldShakerPanel, CrossSceneLoader,
                        WorldIconsController, QuestOrganizerController, BattlePassProgress, BankWindowWatchAd,
                        BankWindowBuy, ActivateBooster, UnlockBoosters, HudMt, EndlessSale, QuitEvent, Scenario,
                        Tutorial, CollectiblesProgressMT, CollectiblesReward, SkillEventAnim, EventHub, FoodQuest,
                        CollectiblesMT, OrganizerWindowWatchAd, RewardCollectHelper, PreloseWindowAddMoves, LevelMt,
                        BattlePassProcessPurchase, RaceWidget, Cheat, LoadLevel)

/// The input gate: game input is open only while every source that has reported is on.
class IInputController {
public:
    virtual ~IInputController() = default;

    virtual void SetInputEnabled(InputSource source, bool value) = 0;
    virtual bool GetInputEnabled() const = 0;
    /// The names of the sources that are off, in the order in which they first reported.
    virtual std::vector<std::string> InputBlockers() const = 0;
};

} // namespace Ember

#pragma once

#include "Core/Rewards/RewardModel.h"
#include "Engine/Base/OrderedMap.h"

#include <functional>

namespace Ember {

class IUserController;

/// The one place where rewards reach the player's state.
class RewardController {
public:
    explicit RewardController(IUserController& users) : _users(users) {}

    /// Applies every reward and saves. The displayed balance lags until `source` is released.
    void ApplyReward(const RewardModel& bundle, RewardSource source);
    /// Lets the displayed balance catch up with what came from `source`, after `delay` seconds.
    void ReleaseReward(RewardSource source, float delay);

    void ChangeBalance(const std::function<void()>& action);
    /// The three balances, by the name of their RewardType.
    OrderedMap<std::string, std::int64_t> CalcBalance() const;
    /// How the statistics name a bundle: "gold_50/Unit_Keys_2".
    static std::string GetStataForRewards(const RewardModel& bundle);

private:
    IUserController& _users;
};

} // namespace Ember

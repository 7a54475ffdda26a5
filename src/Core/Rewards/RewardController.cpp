#include "Core/Rewards/RewardController.h"

#include "Core/User/IUserController.h"

#include <fmt/ranges.h>

namespace Ember {

void RewardController::ApplyReward(const RewardModel& bundle, RewardSource source) {
    for (const RewardPtr& reward : bundle.rewards)
        reward->Apply(_users.User(), source);
    _users.RequestSave();
}

void RewardController::ReleaseReward(RewardSource source, float delay) {
    static_cast<void>(_users.User().UserCurrencyData.ReleaseDelayedCurrencies(source, delay));
}

void RewardController::ChangeBalance(const std::function<void()>& action) {
    if (action)
        action();
}

OrderedMap<std::string, std::int64_t> RewardController::CalcBalance() const {
    const UserCurrencyData& money = _users.User().UserCurrencyData;
    return {{EnumName(RewardType::gold), money.GetValue(CurrencyType::Soft)},
            {EnumName(RewardType::Unit_Keys), money.GetValue(CurrencyType::Unit_Keys)},
            {EnumName(RewardType::Hero_Keys), money.GetValue(CurrencyType::Hero_Keys)}};
}

std::string RewardController::GetStataForRewards(const RewardModel& bundle) {
    std::vector<std::string> keys;
    for (const RewardPtr& reward : bundle.rewards)
        keys.push_back(reward->GetStataKey());
    return fmt::to_string(fmt::join(keys, "/"));
}

} // namespace Ember

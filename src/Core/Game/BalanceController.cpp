/*
 * Listens to the player's money, sends each change as a "balance" action and rebuilds the summary
 * string in the statistics data.
 */
#include "Core/Game/BalanceController.h"

#include "Core/User/IUserController.h"

#include <fmt/ranges.h>

namespace Ember {

void BalanceController::OnInit() {
    _changes = _users.User().UserCurrencyData.MoneyAmountChanged.Subscribe(
        [this](CurrencyType type, std::int64_t from, std::int64_t to, const std::string& target, RewardSource source) {
            // Comes before the action is sent, so the summary is already rebuilt when _sendAction
            // runs.
            UpdateCurrencyString();
            _sendAction({.name1 = "balance",
                         .actionType = "change",
                         .name2 = EnumName(type),
                         .int1 = static_cast<int>(from),
                         .int2 = static_cast<int>(to),
                         .str1 = target,
                         .str2 = EnumName(source)});
        });
    // A summary that is already filled stays until the next change.
    if (_users.User().StatisticData.CurrencyString.empty())
        UpdateCurrencyString();
}

// Balances of 100 for A and 5 for B give "A_100/B_5"; no currencies give an empty string.
void BalanceController::UpdateCurrencyString() {
    UserData& user = _users.User();
    std::vector<std::string> parts;
    for (const auto& [type, balance] : user.UserCurrencyData.Currencies)
        parts.push_back(fmt::format("{}_{}", EnumName(type), balance.Value()));
    user.StatisticData.CurrencyString = fmt::to_string(fmt::join(parts, "/"));
}

} // namespace Ember

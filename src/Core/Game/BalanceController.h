#pragma once

#include "Core/Flow/BaseController.h"
#include "Core/Statistic/ActionEvent.h"

#include <functional>

namespace Ember {

class IUserController;

/// Reports every change of a balance to the statistics, and keeps the summary of the balances that other records carry.
class BalanceController : public BaseController {
public:
    BalanceController(IUserController& users, std::function<void(const ActionEvent&)> sendAction)
        : _users(users), _sendAction(std::move(sendAction)) {}

    void OnInit() override;

private:
    void UpdateCurrencyString();

    IUserController& _users;
    std::function<void(const ActionEvent&)> _sendAction;
    Subscription _changes;
};

} // namespace Ember

#pragma once

#include "Core/Flow/BaseController.h"

namespace Ember {

class IUserController;
class StatisticActionsController;
struct UserCardData;

/// Reports changes of the collection and the deck, and keeps the summaries of both that every record carries.
class DeckStataController final : public BaseController {
public:
    DeckStataController(IUserController& users, StatisticActionsController& actions)
        : _users(users), _actions(actions) {}

    void OnInit() override;

private:
    void CollectionChanged();
    void DeckChanged();
    void SendCard(const UserCardData& card, const char* change, const char* paidWith);

    IUserController& _users;
    StatisticActionsController& _actions;
    Subscriptions _subscriptions;
};

} // namespace Ember

#pragma once

#include "Core/Model/BankModel.h"

namespace Ember {

class IConfigsController;
class IServerController;
class IUserController;
class Random;
class RewardController;

/// The daily shop: a new draw of offers for gold on each server day.
class BankController {
public:
    BankController(IUserController& user, const IServerController& server, const IConfigsController& configs,
                   RewardController& rewards, Random& random);

    /// Milliseconds that the day test adds to the server time.
    std::int64_t CheatOffset = 0;

    /// Today's offers: the configured first ones on the shop's first day, later a draw.
    const std::vector<BankItemModel>& GetItems();
    /// Three recipes, any offers up to five, and keys last. Throws when the configured offers cannot fill that.
    std::vector<BankItemModel> GetRandomItems();
    /// Whether a new day has begun; the kept offers are then dropped.
    bool CheckShopTime();
    /// Milliseconds until 23:59:59 UTC.
    std::int64_t ShopTimeLeft() const;

    bool CanBuy(const IPurchasable& item) const;
    /// The displayed balance follows after `delay` seconds.
    bool TryPurchaseVirtualItem(const IPurchasable& item, float delay);
    void GiveReward(const IPurchasable& item);

private:
    IUserController& _userController;
    const IServerController& _serverController;
    const IConfigsController& _configsController;
    RewardController& _rewardController;
    Random& _random;
};

} // namespace Ember

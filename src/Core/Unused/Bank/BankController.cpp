/*
 * Keeps the shop's offers in the user's `BankData` and holds none itself. `GetItems` lets
 * `CheckShopTime` drop the offers of an earlier day, refills them from the configured first items
 * or a random draw, and asks for a save. A purchase takes the price from the user's currency first
 * and then hands the contents over as one reward bundle.
 */
#include "Core/Unused/Bank/BankController.h"

#include "Core/Configs/IConfigsController.h"
#include "Core/Model/SystemModel.h"
#include "Core/Rewards/RewardController.h"
#include "Core/Rewards/Rewards.h"
#include "Core/Server/IServerController.h"
#include "Core/Unused/Time/TimeUtility.h"
#include "Core/User/IUserController.h"
#include "Core/User/UserData.h"
#include "Engine/Base/Random.h"

#include <algorithm>

namespace Ember {
namespace {

constexpr std::size_t RecipeOffers = 3;
// Counts the recipes in: three recipes, two offers of any type, then the keys make six.
constexpr std::size_t OffersBeforeKeys = 5;

// Drawn offers are copies, so they are matched by these fields and not by address. Two configured
// offers that agree in all three share one `MaxLots` count.
bool IsSameLot(const BankItemModel& a, const BankItemModel& b) {
    return a.NameKey == b.NameKey && a.Price == b.Price && a.MaxLots == b.MaxLots;
}

/// One of the offers that the draw does not yet hold too often, with an item of that type if one is given.
BankItemModel DrawOffer(const std::vector<BankItemModel>& offers, std::optional<InventoryItemType> type,
                        const std::vector<BankItemModel>& drawn, Random& random) {
    std::vector<const BankItemModel*> candidates;
    for (const BankItemModel& offer : offers) {
        const auto isOfType = [type](const InventoryItemPtr& item) { return item->Type() == type; };
        const auto isSame = [&offer](const BankItemModel& other) { return IsSameLot(offer, other); };
        // An offer with `MaxLots` 2 stops being a candidate once the draw holds two of it.
        if ((!type || std::ranges::any_of(offer.Items, isOfType)) &&
            std::ranges::count_if(drawn, isSame) < offer.MaxLots)
            candidates.push_back(&offer);
    }
    // Thrown before the pick, which needs at least one candidate to index.
    if (candidates.empty())
        throw std::runtime_error("No more available items to choose from.");
    return *candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
}

} // namespace

BankController::BankController(IUserController& user, const IServerController& server,
                               const IConfigsController& configs, RewardController& rewards, Random& random)
    : _userController(user),
      _serverController(server),
      _configsController(configs),
      _rewardController(rewards),
      _random(random) {}

const std::vector<BankItemModel>& BankController::GetItems() {
    BankData& shop = _userController.User().BankData;
    // Read before `CheckShopTime`, which resets the shop with the present time.
    const bool isFirstUse = shop.LastUpdateTime == 0;
    // `CheckShopTime` stands first so that it runs on the first use as well; the other way round,
    // the short circuit would skip its reset.
    if (CheckShopTime() || isFirstUse) {
        shop.Items = isFirstUse ? _configsController.SystemModel().BankModel.FirstItems : GetRandomItems();
        _userController.RequestSave();
    }
    return shop.Items;
}

std::vector<BankItemModel> BankController::GetRandomItems() {
    const auto& offers = _configsController.SystemModel().BankModel.Items;
    std::vector<BankItemModel> drawn;
    // Each draw sees all that was drawn before, so `MaxLots` holds across the three stages. The
    // later stages may still pick an offer with recipes.
    while (drawn.size() < RecipeOffers)
        drawn.push_back(DrawOffer(offers, InventoryItemType::Recipes, drawn, _random));
    while (drawn.size() < OffersBeforeKeys)
        drawn.push_back(DrawOffer(offers, std::nullopt, drawn, _random));
    drawn.push_back(DrawOffer(offers, InventoryItemType::Keys, drawn, _random));
    return drawn;
}

bool BankController::CheckShopTime() {
    BankData& shop = _userController.User().BankData;
    const std::int64_t now = _serverController.GetServerTimeInMilliseconds().ServerTime + CheatOffset;
    // Day numbers are compared, not elapsed hours: 23:59 to 00:01 is a new day. A clock that went
    // back keeps the offers.
    if (TimeUtility::GetCurrentDay(shop.LastUpdateTime, 0) >= TimeUtility::GetCurrentDay(now, 0))
        return false;
    shop.Reset(now);
    _userController.RequestSave();
    return true;
}

std::int64_t BankController::ShopTimeLeft() const {
    using namespace TimeUtility;
    const std::int64_t timeOfDay = _serverController.GetServerTimeInMilliseconds().ServerTime % MillisecondsInDay;
    // At 18:00:00 this is 86,400,000 - 1,000 - 64,800,000 = 21,599,000, or 5:59:59. It reaches
    // zero at 23:59:59 and is negative for the rest of that second.
    return MillisecondsInDay - MillisecondsInSecond - timeOfDay;
}

bool BankController::CanBuy(const IPurchasable& item) const {
    return _userController.User().UserCurrencyData.EnoughMoney(CurrencyData(item.GetPrice()));
}

bool BankController::TryPurchaseVirtualItem(const IPurchasable& item, float delay) {
    // Spending comes first, so a refused payment gives no reward.
    if (!_userController.User().UserCurrencyData.SpendMoney(CurrencyData(item.GetPrice()), "", delay,
                                                            RewardSource::NONE))
        return false;
    GiveReward(item);
    return true;
}

void BankController::GiveReward(const IPurchasable& item) {
    RewardModel bundle;
    if (const auto* offer = dynamic_cast<const BankItemModel*>(&item)) {
        for (const InventoryItemPtr& content : offer->Items)
            bundle.Add<InventoryReward>(content);
    }
    _rewardController.ApplyRewardWithWindow(bundle, RewardSource::REWARD_WINDOW, {.ForceOpen = true});
}

} // namespace Ember

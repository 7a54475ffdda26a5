/*
 * Checks how rewards change a player's balances, when the changes become visible, and how reward
 * lists are read from JSON. The balance tests share a fixture in which a RewardController and the
 * currency data work on one player, while one subscription records stored changes and another the
 * shown ones. Stored amounts move at once; shown ones may wait for their source to be released or
 * a delay to run out, so a test steps the scheduler before looking at them.
 */
#include "Core/Rewards/RewardController.h"
#include "Core/Rewards/Rewards.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Data/Json.h"
#include "Support/Fixture.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Balances : public testing::Test {
protected:
    Balances() {
        _money.SetScheduler(_scheduler);
        _subscriptions += _money.ViewMoneyAmountChanged.Subscribe(
            [this](CurrencyType, std::int64_t from, std::int64_t to) { _shown.emplace_back(from, to); });
        _subscriptions +=
            _money.MoneyAmountChanged.Subscribe([this](CurrencyType type, std::int64_t from, std::int64_t to,
                                                       const std::string& target, RewardSource source) {
                _changes.push_back(fmt::format("{} {} {} {} {}", type, from, to, target, source));
            });
    }

    void Step(int steps) {
        while (steps-- > 0)
            _scheduler.Step();
    }

    Scheduler _scheduler;
    FixtureUsers _users;
    UserCurrencyData& _money = _users.User().UserCurrencyData;
    RewardController _rewards{_users};
    std::vector<std::pair<std::int64_t, std::int64_t>> _shown;
    std::vector<std::string> _changes;
    // Declared last, so it is destroyed first, while the lists that its callbacks write to still
    // exist.
    Subscriptions _subscriptions;
};

TEST_F(Balances, RewardsAreSavedAtOnceButShownWhenTheirSourceIsReleased) {
    RewardModel bundle;
    bundle.Add<GoldReward>(10);
    bundle.Add<GoldReward>(20);
    _rewards.ApplyReward(bundle, RewardSource::REWARD_WINDOW);
    EXPECT_EQ(_users.Saves, 1);
    EXPECT_THAT(_changes, ElementsAre("Soft 100 110  REWARD_WINDOW", "Soft 110 130  REWARD_WINDOW"));
    EXPECT_EQ(_money.GetReceivedMoneyDataByType(CurrencyType::Soft).Value(), 30);
    EXPECT_EQ(_money.GetViewValue(CurrencyType::Soft), 100);

    EXPECT_TRUE(_money.ReleaseDelayedCurrencies(RewardSource::GAME_TASK, 5).IsDone());
    _rewards.ReleaseReward(RewardSource::REWARD_WINDOW, 0);
    _rewards.ReleaseReward(RewardSource::REWARD_WINDOW, 0);
    EXPECT_THAT(_shown, IsEmpty());
    Step(1);
    // Each held amount is shown as a climb to the current total from that total less the amount:
    // 130 - 10 = 120 and 130 - 20 = 110. The repeated release adds no further entries.
    EXPECT_THAT(_shown, ElementsAre(Pair(120, 130), Pair(110, 130)));

    // With source NONE nothing holds the amount back, so the view reaches 135 without a step.
    _money.Add(CurrencyData(5), "", RewardSource::NONE);
    EXPECT_THAT(_shown.back(), Pair(130, 135));
}

TEST_F(Balances, AControllerMadeBeforeThePlayerReleasesNothing) {
    struct NoPlayer final : IUserController {
        bool HasUser() const override { return false; }
        // Throwing here makes the test fail if the controller asks for the player without checking
        // HasUser.
        UserData& User() const override { throw std::logic_error("no player"); }
        Task<> SaveUserData() override { return {}; }
    } noPlayer;
    LogCapture log;
    RewardController early(noPlayer);
    EXPECT_EQ(log.Count("User currency data is null"), 1);
    _money.Add(CurrencyData(10), "", RewardSource::REWARD_WINDOW);
    early.ReleaseReward(RewardSource::REWARD_WINDOW, 0);
    Step(1);
    EXPECT_THAT(_shown, IsEmpty());
}

TEST_F(Balances, SpendingNeedsTheMoneyAndMayBeShownLate) {
    std::int64_t counter = 0;
    _subscriptions +=
        _money.GetCurrencyDataByType(CurrencyType::Soft)
            .MoneyAmountChanged.Subscribe([&counter](std::int64_t, std::int64_t value) { counter = value; });
    EXPECT_FALSE(_money.SpendMoney(CurrencyData(101), "hat", 0, RewardSource::NONE));
    EXPECT_TRUE(_money.SpendMoney(CurrencyData(30), "hat", 1.5f, RewardSource::CHEST_WINDOW));
    EXPECT_THAT(_changes, ElementsAre("Soft 100 70 hat CHEST_WINDOW"));
    EXPECT_EQ(counter, 70);
    EXPECT_EQ(_money.GetSpentMoneyDataByType(CurrencyType::Soft).Value(), 30);

    // The spending shows between step 89 and step 92 without a release of CHEST_WINDOW. That
    // brackets 90, which is the delay of 1.5 at 60 steps to the unit.
    Step(88);
    EXPECT_EQ(_money.GetViewValue(CurrencyType::Soft), 100);
    Step(4);
    EXPECT_THAT(_shown, ElementsAre(Pair(100, 70)));
}

TEST_F(Balances, AFailingRewardEndsTheBundleUnsavedUnlessItAppliesItself) {
    RewardModel bundle;
    bundle.Add<FragmentReward>("bow", 1, Rarity::Rare, static_cast<UnitType>(9));
    bundle.Add<HeroKeysReward>(2);
    EXPECT_THROW(_rewards.ApplyReward(bundle, RewardSource::NONE), std::out_of_range);
    EXPECT_EQ(_users.Saves, 0);
    bundle.Apply(_users.User(), RewardSource::NONE);
    // Hero_Keys is 2 and not 4: the throwing call stopped before the keys, while the bundle's own
    // Apply got past the bad reward and gave them once.
    EXPECT_THAT(_rewards.CalcBalance(), ElementsAre(Pair("gold", 100), Pair("Unit_Keys", 0), Pair("Hero_Keys", 2)));
}

TEST(Rewards, ShardsMakeOrGrowACardAndAlwaysAnnounceIt) {
    UserData user;
    std::vector<int> announced;
    const Subscription subscription = user.GameData.Collection.UnitAdded.Subscribe(
        [&announced](const UserCardData& card) { announced.push_back(card.ShardsCount); });
    const FragmentReward reward("king", 3, Rarity::Epic, UnitType::Hero);
    reward.Apply(user, RewardSource::NONE);
    reward.Apply(user, RewardSource::NONE);
    EXPECT_THAT(announced, ElementsAre(3, 6));
    ASSERT_EQ(user.GameData.Collection.Heroes.size(), 1u);
    EXPECT_EQ(user.GameData.Collection.Heroes[0].Level, 1);
    EXPECT_EQ(reward.GetStataKey(), "king_Hero_Epic_3");
}

TEST(Rewards, AListIsReadByItsTypeKeys) {
    // A type may be a number or a name. The key Type needs its capital, or the fourth entry would
    // add gold_9 to the text, while value also works in lower case and gives Unit_Keys_2.
    const auto bundle = FromJson<RewardModel>(R"({"rewards": [
        {"Type": 1, "Value": 50}, {"Type": 5, "Value": 3}, {"Value": 9}, {"type": 1, "Value": 9}, {"Type": 0}, {"Type": 2},
        {"Type": "Unit_Keys", "value": 2}, {"Type": "inventory", "Item": {"Type": "Keys", "Value": 4, "Rarity": 3}}]})");
    EXPECT_EQ(RewardController::GetStataForRewards(bundle), "gold_50/Unit_Keys_2/");
    EXPECT_EQ(bundle.GetReward<InventoryReward>()->Value(), 4);
    EXPECT_EQ(bundle.GetRewardByType(RewardType::Unit_Keys)->GetViewKey(), "Unit_Keys");

    // In turn: an object in place of the list, null, an entry that is no object, and an unknown
    // type name. Each fails the whole parse.
    for (const char* list : {"{}", "null", "[5]", R"([{"Type": "gems"}])"})
        EXPECT_THROW(FromJson<RewardModel>(fmt::format(R"({{"rewards": {}}})", list)), JsonError) << list;
}

} // namespace
} // namespace Ember

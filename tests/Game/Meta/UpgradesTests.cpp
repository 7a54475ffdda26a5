/*
 * Buys stat upgrades from a small price table and checks what is added, paid and reported.
 * UpgradesController makes the purchases, StatsController combines their totals with the base
 * stats, and both work on the same user data. Purchases are kept apart from the base stats;
 * completing a rank puts its bonus into the base and moves on to the next row of the table.
 */
#include "Core/Rewards/RewardController.h"
#include "Game/Meta/StatsController.h"
#include "Game/Meta/UpgradesController.h"
#include "Support/Fixture.h"
#include "Support/LogCapture.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using enum StatName;
using testing::ElementsAre;

class Upgrades : public testing::Test {
protected:
    Upgrades() {
        // Two purchases of each stat complete a rank.
        _model.UpgradesModel.Upgrades = {
            {.Cost = 10, .AttackValue = 2, .HPValue = 10, .DefValue = 1, .Amount = 2},
            {.Cost = 20, .AttackValue = 3, .HPValue = 20, .DefValue = 2, .Amount = 2},
        };
        // Row 0 belongs to the starting rank and gives nothing; row 1 is the bonus for completing
        // the first row of upgrades.
        _model.UpgradesModel.Ranks = {{}, {.AttackValue = 5, .HPValue = 50, .DefValue = 3}};
        SetGold(1000);
    }

    // Builds both controllers anew on the current model and user data. The upgrades come first
    // because the stats controller is constructed from them. A test changes the tables before
    // calling this.
    UpgradesController& Make() {
        _upgrades.emplace(_users, _model, [this](const ActionEvent& action) { _actions.push_back(action); }, _rewards);
        _stats.emplace(_users, *_upgrades);
        return *_upgrades;
    }
    void SetGold(std::int64_t gold) {
        _users.User().UserCurrencyData.GetCurrencyDataByType(CurrencyType::Soft).SetValue(gold);
    }
    std::int64_t Gold() const { return _users.User().UserCurrencyData.GetValue(CurrencyType::Soft); }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        labels.reserve(_actions.size());
        for (const ActionEvent& action : _actions)
            labels.push_back(action.name2);
        return labels;
    }
    // Buys two rounds of the three stats, six purchases, which completes the current rank. The
    // first row costs 6 x 10 = 60 gold and the second 6 x 20 = 120, well within the 1000 at the
    // start.
    void BuyRank(UpgradesController& upgrades) {
        for (int round = 0; round < 2; ++round)
            for (StatName stat : UpgradesController::Stats)
                upgrades.IncreaseStatLevel(stat);
    }

    SystemModel _model = FixtureModel();
    FixtureUsers _users;
    RewardController _rewards{_users};
    std::vector<ActionEvent> _actions;
    std::optional<UpgradesController> _upgrades;
    std::optional<StatsController> _stats;
};

TEST_F(Upgrades, ANewPlayerStandsAtTheFirstRank) {
    UpgradesController& upgrades = Make();
    EXPECT_TRUE(upgrades.HasUpgrades());
    EXPECT_EQ(upgrades.GetStatLevel(Damage), 1);
    EXPECT_EQ(upgrades.GetCurrentRank(), "Adventurer_title");
    EXPECT_EQ(upgrades.GetOldRank(), "Adventurer_title");
    EXPECT_TRUE(upgrades.NeedShowNotification());
    // One less than the price of 10 in the first row.
    SetGold(9);
    EXPECT_FALSE(upgrades.NeedShowNotification());
}

TEST_F(Upgrades, APurchaseCountsAddsAndSpends) {
    UpgradesController& upgrades = Make();
    EXPECT_EQ(upgrades.IncreaseStatLevel(MaxHealth), 10);
    EXPECT_EQ(upgrades.IncreaseStatLevel(MaxHealth), 10);
    EXPECT_EQ(Gold(), 980);
    EXPECT_EQ(upgrades.GetStatLevel(MaxHealth), 3);
    EXPECT_TRUE(upgrades.IsMaxLevelIncreased(MaxHealth));
    EXPECT_FALSE(upgrades.AllStatsUpgraded());
    // The base health of 100 plus two purchases of 10. The base itself is not changed here, or
    // GetAllStats below would arrive at 140.
    EXPECT_EQ(_stats->GetAllStatsValues(_users.User().Unit.BaseStatsData).At(MaxHealth), 120.0f);
    ASSERT_EQ(_actions.size(), 2u);
    EXPECT_EQ(_actions[1].name2, "hp");
    EXPECT_EQ(_actions[1].int1, 100);
    EXPECT_EQ(_actions[1].int2, 20);
    // Past its column a stat adds nothing but still costs the price.
    EXPECT_EQ(upgrades.IncreaseStatLevel(KnockBackReduction), 0);
    EXPECT_EQ(Gold(), 970);

    // The full table: the given values take the upgrades, and a stat that cannot be bought comes along unchanged.
    StatTable& base = _users.User().Unit.BaseStatsData;
    base.Set(KnockBackReduction, 5.0f);
    // Unlike GetAllStatsValues, this writes the totals into the given table and returns pointers
    // to its entries, so the table has to outlive the result. The count of 4 is the three stats on
    // sale and the one set above.
    const OrderedMap<StatName, Observable<float>*> all = _stats->GetAllStats(base);
    EXPECT_EQ(all.size(), 4u);
    EXPECT_EQ(all.At(KnockBackReduction), &base.At(KnockBackReduction));
    EXPECT_EQ(base.Get(MaxHealth), 120.0f);
    EXPECT_EQ(base.Get(KnockBackReduction), 5.0f);
}

TEST_F(Upgrades, TheLastPurchaseOfARankGrantsItsBonus) {
    UpgradesController& upgrades = Make();
    int rankUps = 0;
    Subscription listening = upgrades.CurrentLevelChanged.Subscribe([&rankUps] { ++rankUps; });
    BuyRank(upgrades);
    EXPECT_EQ(rankUps, 1);
    EXPECT_EQ(_users.User().UpgradesData.CurrentLevel, 1);
    EXPECT_THAT(std::vector({upgrades.GetStatLevel(Damage), upgrades.GetStatLevel(MaxHealth),
                             upgrades.GetStatLevel(Protection)}),
                ElementsAre(1, 1, 1));
    const StatTable& base = _users.User().Unit.BaseStatsData;
    // Only the rank bonus goes into the base: 10 + 5 = 15. The two purchases of 2 stay in the
    // separate total of 4, which is kept across the rank.
    EXPECT_EQ(base.Get(Damage), 15.0f);
    EXPECT_EQ(base.Get(MaxHealth), 150.0f);
    EXPECT_EQ(base.Get(Protection), 4.0f);
    EXPECT_EQ(upgrades.GetStatValue(Damage), 4.0f);
    EXPECT_EQ(upgrades.CurrentUpgradeModel()->Cost, 20);
    EXPECT_EQ(upgrades.GetCurrentRank(), "Adventurer_title 1");
    EXPECT_EQ(upgrades.GetOldRank(), "Adventurer_title");
    const std::vector<std::string> labels = Labels();
    EXPECT_THAT(std::vector(labels.end() - 4, labels.end()), ElementsAre("atk", "hp", "def", "rank"));
    EXPECT_EQ(_actions.back().str1, "Adventurer_title 1");
    // This atk report already carries the raised base of 15, so it was made after the bonus was
    // granted and is not the second round's own purchase, when the base was still 10.
    EXPECT_EQ(_actions[_actions.size() - 4].int1, 15);
}

TEST_F(Upgrades, PastTheLastRowNothingCanBeBought) {
    UpgradesController& upgrades = Make();
    BuyRank(upgrades);
    BuyRank(upgrades);
    // Both rows are used up. 1000 - 60 - 120 = 820 gold is left, so it is the missing row, not the
    // price, that makes EnoughMoney false.
    EXPECT_FALSE(upgrades.HasUpgrades());
    EXPECT_FALSE(upgrades.EnoughMoney());
    for (StatName stat : UpgradesController::Stats)
        EXPECT_FALSE(upgrades.IsMaxLevelIncreased(stat));
    EXPECT_EQ(upgrades.CurrentRankModel(), nullptr);

    // An empty table with a fresh save must give the same answer as a table that has been bought
    // out.
    _model.UpgradesModel = {};
    _users.User().UpgradesData = {};
    EXPECT_FALSE(Make().HasUpgrades());
}

TEST_F(Upgrades, AMissingRankRowStillCompletesTheRankWithoutABonus) {
    // Removes the bonus row for rank 1 and leaves the upgrade rows, so the rank can still be
    // completed.
    _model.UpgradesModel.Ranks.pop_back();
    UpgradesController& upgrades = Make();
    LogCapture logs;
    BuyRank(upgrades);
    EXPECT_EQ(_users.User().UpgradesData.CurrentLevel, 1);
    EXPECT_EQ(_users.User().Unit.BaseStatsData.Get(Damage), 10.0f);
    EXPECT_THAT(logs.Errors(), ElementsAre(testing::HasSubstr("no rank row 1")));
    EXPECT_EQ(Labels().back(), "rank");
}

TEST_F(Upgrades, TheStatisticsKeepTheLowBitsOfAHugeTotal) {
    // One purchase of 2 brings the total to 2^32 + 7, and the 32-bit field of the report keeps the
    // 7.
    _users.User().UpgradesData.AttackValue = (std::int64_t{1} << 32) + 5;
    Make().IncreaseStatLevel(Damage);
    EXPECT_EQ(_actions.back().int2, 7);
}

} // namespace
} // namespace Ember

/*
 * Tests the player's cards from saved data to upgrades and draws. The collection and deck
 * controllers work on the same user and configuration, so a card changed through one is seen by
 * the other, and the fixture counts the saves. Init loads the saved JSON into the user and then
 * starts the collection before the deck; the tests call it before they use cards.
 */
#include "Core/Game/BalanceController.h"
#include "Core/Game/CollectionController.h"
#include "Core/Game/DeckController.h"
#include "Core/Rewards/Rewards.h"
#include "Engine/Base/Random.h"
#include "Engine/Data/Json.h"
#include "Support/Fixture.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using enum CollectionUpgradeState;
using testing::HasSubstr;

class Cards : public testing::Test {
protected:
    void Init(std::string_view savedGameData = "{}") {
        FillFromJson(savedGameData, _users.User().GameData);
        _collection.Init();
        _deck.Init();
    }

    // Puts a space after every card, the last included, hence the trailing spaces in the expected
    // texts.
    static std::string Shards(const CardList& cards) {
        std::string text;
        for (const UserCardData& card : cards)
            text += fmt::format("{}:{} ", card.UnitId, card.ShardsCount);
        return text;
    }

    std::string DeckIds() const {
        std::string text;
        for (const UserDeckCardData& card : _deck.Deck().Units)
            text += card.UnitId + " ";
        return text;
    }

    // Gives a reference to the stored card, so that the tests can set levels and shards in place.
    UserCardData& Card(std::string_view id) { return _collection.GetCardById(id); }
    CurrencyData& Gold() { return _users.User().UserCurrencyData.GetCurrencyDataByType(CurrencyType::Soft); }

    // The controllers below take the model, the users and the random source, which must therefore
    // be declared first. The fixed seed repeats the same draws in every run.
    SystemModel _model = FixtureModel();
    FixtureUsers _users;
    Random _random{1};
    CollectionController _collection{_users, _model};
    DeckController _deck{_users, _model, _random};
};

TEST_F(Cards, ANewPlayerGetsTheDefaultsOnceAndUnsaved) {
    int changes = 0;
    Subscriptions subscriptions;
    // Both listeners raise one counter and are in place before the first Init. The second Init
    // must find nothing to add, so the sum stays at 2.
    subscriptions += _collection.Collection().CollectionChanged.Subscribe([&changes] { ++changes; });
    subscriptions += _deck.Deck().DeckChanged.Subscribe([&changes] { ++changes; });
    Init();
    Init();
    EXPECT_EQ(Shards(_collection.Collection().Units), "sword:1 bow:1 mage:0 ");
    EXPECT_EQ(Shards(_collection.Collection().Heroes), "king:1 ");
    EXPECT_EQ(DeckIds(), "sword bow ");
    EXPECT_TRUE(_deck.HasCardsWithType(UpgradeType::Ranged));
    EXPECT_FALSE(_deck.HasCardsWithType(UpgradeType::Magic));
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(_users.Saves, 0);
}

TEST_F(Cards, IdsThatTheConfigurationLostStaySavedButOutOfPlay) {
    Init(R"({"Collection": {"Units": [{"UnitId": "ghost", "Level": 7}, {"UnitId": "mage", "ShardsCount": 4}]},
             "Deck": {"Units": [{"UnitId": "ghost"}, {"UnitId": "mage"}]}})");
    // Saved cards keep their place at the front, and the missing configured ones follow with 0
    // shards, not with the 1 that a new player gets for sword and bow.
    EXPECT_EQ(Shards(_collection.Collection().Units), "mage:4 sword:0 bow:0 ");
    EXPECT_EQ(DeckIds(), "mage ");
    // The mage is the last playable card: the saved ghost does not count towards the minimum of
    // the deck.
    EXPECT_FALSE(_deck.TryRemoveCard(Card("mage")));
    const std::string save = ToJson(_users.User());
    EXPECT_THAT(save, HasSubstr(R"({"UnitId":"ghost","Level":7,)"));
    EXPECT_THAT(save, HasSubstr(R"({"UnitId":"ghost","UpgradeType":0})"));
}

TEST_F(Cards, ADeckWithNothingUsableBecomesTheDefault) {
    for (const char* units : {"[]", R"([{"UnitId": "ghost"}])"}) {
        // The user is shared by both rounds, and the first one leaves the default deck behind.
        _deck.Deck().Units.clear();
        // Doubled braces are literal ones for fmt, so the first round reads {"Deck": {"Units":
        // []}}.
        Init(fmt::format(R"({{"Deck": {{"Units": {}}}}})", units));
        EXPECT_EQ(DeckIds(), "sword bow ");
    }
}

TEST_F(Cards, ACardStaysPutAndIsFoundWhileTheListGrows) {
    Init();
    // Held across 100 additions. A container that moved its elements while growing would leave
    // this pointer dangling.
    const UserCardData* sword = &Card("sword");
    for (int i = 0; i < 100; ++i)
        FragmentReward(fmt::format("new{}", i), 2, Rarity::Rare, UnitType::Unit)
            .Apply(_users.User(), RewardSource::NONE);
    EXPECT_EQ(&Card("sword"), sword);
    EXPECT_EQ(Card("new99").ShardsCount, 2);
    EXPECT_THROW(Card("nobody"), std::out_of_range);
}

TEST_F(Cards, TheUpgradeStateTestsTheLevelThenGoldThenShards) {
    Init();
    // Without a second level the king is finished at level 1, even with enough gold and shards.
    _model.HeroesConfigs.Configs.At("king").LevelConfigs.Remove(2);
    // An upgrade costs 60 gold and 5 shards. The first row lacks both and must name the gold; the
    // third lacks both too, but its level decides first. The successful row stands last because
    // the checks after the loop read what it leaves.
    const std::tuple<const char*, int, int, int, CollectionUpgradeState> cases[] = {
        // id, level, gold, shards
        {"sword", 1, 59, 0, NotEnoughGold},  {"sword", 1, 60, 4, NotEnoughFragments},
        {"sword", 2, 0, 0, UpgradeFinished}, {"king", 1, 60, 5, UpgradeFinished},
        {"sword", 1, 60, 5, UpgradeEnabled},
    };
    for (const auto& [id, level, gold, shards, state] : cases) {
        Card(id).Level = level;
        Card(id).ShardsCount = shards;
        Gold().SetValue(gold);
        EXPECT_EQ(_collection.GetUpgradeState(id).State, state) << id << gold << shards;
        EXPECT_EQ(_collection.TryUpgradeCard(id), state == UpgradeEnabled);
    }
    // The one success took sword from level 1 to 2 and used up exactly 60 gold and 5 shards. A
    // single save shows that the refused attempts wrote nothing.
    EXPECT_EQ(Card("sword").Level, 2);
    EXPECT_EQ(Card("sword").ShardsCount, 0);
    EXPECT_EQ(Gold().Value(), 0);
    EXPECT_EQ(_users.Saves, 1);
}

TEST_F(Cards, PayingForAnUpgradeIsReported) {
    Init();
    std::vector<std::string> reports;
    // A reference, so each report shows the summary as it stands at the time of the call.
    const std::string& summary = _users.User().StatisticData.CurrencyString;
    BalanceController balance(_users, [&](const ActionEvent& action) {
        reports.push_back(fmt::format("{} {} {} {} {} {} {} {}", action.name1, action.actionType, action.name2,
                                      action.int1, action.int2, action.str1, action.str2, summary));
    });
    balance.OnInit();
    EXPECT_EQ(summary, "Soft_100/Unit_Keys_0/Hero_Keys_0");

    Card("bow").ShardsCount = 5;
    ASSERT_TRUE(_collection.TryUpgradeCard("bow"));
    // The price of 60 turns 100 into 40, and the summary already holds the new value when the
    // report is made. The spent shards cause no report of their own.
    EXPECT_THAT(reports,
                testing::ElementsAre(
                    "balance change Soft 100 40 bow_upgrade COLLECTION_WINDOW Soft_40/Unit_Keys_0/Hero_Keys_0"));
}

TEST_F(Cards, TheDeckHoldsOneToFiveUnits) {
    Init();
    // A hero does not fit in the deck, and a card that is not in it cannot be removed.
    EXPECT_FALSE(_deck.TryAddCard(Card("king")));
    EXPECT_FALSE(_deck.TryRemoveCard(Card("mage")));
    // The deck starts with sword and bow, so three mages fill it to five and the fourth is
    // refused. Copies are allowed, even though the mage has no shards.
    for (const bool fits : {true, true, true, false})
        EXPECT_EQ(_deck.TryAddCard(Card("mage")), fits);

    std::map<std::string, int> draws;
    for (int i = 0; i < 5000; ++i)
        ++draws[_deck.DrawUnit().UnitId];
    // Five equally likely places give sword 5000 / 5 = 1000 draws and the three mages 3000. The
    // standard deviations are about 28 and 35, so 120 leaves ample room for chance.
    EXPECT_NEAR(draws["sword"], 1000, 120);
    EXPECT_NEAR(draws["mage"], 3000, 120);

    EXPECT_TRUE(_deck.TryRemoveCard(Card("sword")));
    EXPECT_TRUE(_deck.TryRemoveCard(Card("bow")));
    // Removal takes every copy of a card, which would empty a deck of three mages.
    EXPECT_FALSE(_deck.TryRemoveCard(Card("mage"))) << "all three copies would go";
    // Three additions and two removals; the refused calls save nothing.
    EXPECT_EQ(_users.Saves, 5);
}

} // namespace
} // namespace Ember

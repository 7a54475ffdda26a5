/*
 * Opens a shop with a small set of offers and checks its first stock, the daily draw and a
 * purchase. The offers are written before the game is launched, and the shop is then put together
 * from the running game's services, sharing its player data, server time and rewards. The tests
 * read the results from the shop, the save and the player's gold.
 */
#include "App/Composition/PlayerServices.h"
#include "Core/Model/SystemModel.h"
#include "Core/Unused/Bank/BankController.h"
#include "Core/Unused/Time/TimeUtility.h"
#include "Support/GameDriver.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::ElementsAre;

class BankControllerTest : public testing::Test {
protected:
    // Writes one starting offer and two for the draws, each at a price of 30. The number of recipe
    // lots is left to the test, because it decides whether a draw can be filled.
    BankController Open(int recipeLots) {
        const auto offer = [](const char* name, const char* type, int lots) {
            return fmt::format(
                R"({{"NameKey": "{}", "Price": 30, "MaxLots": {}, "Items": [{{"Type": "{}", "Value": 1}}]}})", name,
                lots, type);
        };
        Game.Content.Write("configs/bank.json",
                           fmt::format(R"({{"FirstItems": [{}], "Items": [{}, {}]}})", offer("first", "Keys", 1),
                                       offer("recipe", "Recipes", recipeLots), offer("keys", "Keys", 3)));
        Game.Start();
        return {Game->Core.Users, Game->Server.Server, Game->Core.Configs, Game->Player->Rewards, Game->Engine.Random};
    }

    static std::vector<std::string> Names(const std::vector<BankItemModel>& offers) {
        std::vector<std::string> names;
        std::ranges::transform(offers, std::back_inserter(names), &BankItemModel::NameKey);
        return names;
    }

    GameDriver Game{{.CompletedLevels = 1, .BlankScenes = true}};
};

TEST_F(BankControllerTest, StartsWithTheFirstOffersAndDrawsAnewEachDay) {
    BankController shop = Open(3);
    EXPECT_THAT(Names(shop.GetItems()), ElementsAre("first"));
    EXPECT_FALSE(shop.CheckShopTime());
    const std::int64_t now = Game->Server.Server.GetServerTimeInMilliseconds().ServerTime;
    // The time left runs to one second before the end of the server's day, so adding 1000
    // milliseconds gives a whole number of days.
    EXPECT_EQ((now + shop.ShopTimeLeft() + 1000) % TimeUtility::MillisecondsInDay, 0);

    // Moves the shop's clock into the next day. The three recipe and three key lots are exactly
    // the six that a draw takes, so the expected list does not depend on the random numbers.
    shop.CheatOffset = TimeUtility::MillisecondsInDay;
    const auto drawn = ElementsAre("recipe", "recipe", "recipe", "keys", "keys", "keys");
    EXPECT_THAT(Names(shop.GetItems()), drawn);
    EXPECT_THAT(Names(Game.ReadSave()->BankData.Items), drawn);
    EXPECT_EQ(Game.Configs().BankModel.FirstItems.size(), 1u);
}

TEST_F(BankControllerTest, FailsWhenTheOffersCannotFillADraw) {
    // Two recipe lots and three key lots make five, one short of the six that a draw needs.
    BankController shop = Open(2);
    EXPECT_THAT([&] { shop.GetRandomItems(); },
                testing::ThrowsMessage<std::runtime_error>("No more available items to choose from."));
}

TEST_F(BankControllerTest, SellsWhatThePlayerCanAffordThroughTheRewardWindow) {
    BankController shop = Open(3);
    CurrencyData& gold = Game.User().UserCurrencyData.GetCurrencyDataByType(CurrencyType::Soft);
    gold.SetValue(50);
    const BankItemModel offer = shop.GetItems().front();

    // The first purchase leaves 50 - 30 = 20, which is below the price of 30, so the second is
    // refused and takes nothing.
    EXPECT_TRUE(shop.TryPurchaseVirtualItem(offer, 0));
    EXPECT_FALSE(shop.CanBuy(offer));
    EXPECT_FALSE(shop.TryPurchaseVirtualItem(offer, 0));
    EXPECT_EQ(gold.Value(), 20);
    EXPECT_TRUE(Game.IsShown("RewardWindow"));
}

} // namespace
} // namespace Ember

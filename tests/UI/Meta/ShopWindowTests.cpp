/*
 * Checks which chest offers the shop window sells for the keys a player holds, and that a refused
 * purchase costs and opens nothing. Each test builds its own MetaWindowsFixture with a purse,
 * opens the window directly and reads prices and locks. The parameterised test covers the key
 * counts; the others change the unlock levels, the balance while the window is open, or the keys
 * between tap and purchase.
 */
#include "Core/UI/AnimatedClickButton.h"
#include "UI/Meta/MetaWindowsFixture.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::IsEmpty;

struct Offer {
    std::int64_t Keys;
    bool X1, X10;
};

class ShopOffers : public testing::TestWithParam<Offer> {};

TEST_P(ShopOffers, FollowTheKeys) {
    const Offer offer = GetParam();
    MetaWindowsFixture meta(offer.Keys, 0);
    meta.Open(Window::ShopWindow);
    // Asks for both signs at once: the button reacts and no lock lies on it.
    const auto canBuy = [&](std::string_view button) {
        return meta.game.Get(button).Get<AnimatedClickButton>().IsGroupInteractable() &&
               !meta.game.IsShown(fmt::format("{}/Locked", button));
    };
    EXPECT_EQ(canBuy("UnitX1"), offer.X1);
    EXPECT_EQ(canBuy("UnitX10"), offer.X10);
    EXPECT_FALSE(canBuy("HeroX1"));
    // The price reads as keys held over keys needed: with 9 keys, "9/1" here and "9/10" below.
    EXPECT_EQ(meta.game.Text("UnitX1/Price"), fmt::format("{}/1", offer.Keys));
    EXPECT_EQ(meta.game.Text("UnitX10/Price"), fmt::format("{}/10", offer.Keys));
    EXPECT_EQ(meta.game.Text("HeroX10/Price"), "0/10");
    EXPECT_EQ(meta.game.Text("UnitX10/Label"), "Open x10");

    // A tap on a locked offer spends nothing and opens nothing.
    meta.game.Tap("HeroX1");
    meta.game.Run(1);
    EXPECT_TRUE(meta.game->View.Views.IsShowing(Window::ShopWindow));
    EXPECT_FALSE(meta.game->View.Views.IsShowing(Window::ChestWindow));
}

// No keys, one short of ten, and exactly ten: the edges where an offer changes.
INSTANTIATE_TEST_SUITE_P(Shop, ShopOffers,
                         testing::Values(Offer{0, false, false}, Offer{9, true, false}, Offer{10, true, true}));

TEST(Shop, AnOfferIsSoldFromItsUnlockLevelOnWhateverTheKeys) {
    MetaWindowsFixture meta(40, 40);
    // The player has won one level and plays the second: unit chests from the second level, hero chests from the third.
    std::string gacha = meta.game.Content.Read("configs/meta_gacha.json");
    // Each pass changes the first entry that still says 1: the first becomes 2, so the next search
    // finds the following one and makes it 3. The 16 is the length of the text searched for. If it
    // is not found, replace throws and the test stops.
    for (const char* level : {"2", "3"})
        gacha.replace(gacha.find("\"LevelUnlock\": 1"), 16, fmt::format("\"LevelUnlock\": {}", level));
    meta.game.Content.Write("configs/meta_gacha.json", gacha);
    // The fixture's constructor has already started a game with the old config, so the new one
    // needs another start.
    meta.Restart();
    meta.Open(Window::ShopWindow);
    for (const char* offer : {"UnitX1", "UnitX10"})
        EXPECT_FALSE(meta.game.IsShown(fmt::format("{}/Locked", offer))) << offer;
    for (const char* offer : {"HeroX1", "HeroX10"})
        EXPECT_TRUE(meta.game.IsShown(fmt::format("{}/Locked", offer))) << offer;
    EXPECT_EQ(meta.game.Text("HeroX10/Price"), "40/10");
    meta.game.Tap("HeroX10");
    meta.game.Run(1);
    EXPECT_EQ(meta.Keys(CurrencyType::Hero_Keys), 40);
    EXPECT_FALSE(meta.game->View.Views.IsShowing(Window::ChestWindow));
    EXPECT_THAT(meta.game.Errors(), IsEmpty());
}

TEST(Shop, ABalanceChangeWhileOpenUpdatesTheOffers) {
    MetaWindowsFixture meta(0, 0);
    meta.Open(Window::ShopWindow);
    meta.game.User().UserCurrencyData.Add({CurrencyType::Hero_Keys, 12}, "test", RewardSource::NONE);
    // No frame runs between the change and this check, so the window has to update within the call
    // itself.
    EXPECT_EQ(meta.game.Text("HeroX10/Price"), "12/10");
    EXPECT_FALSE(meta.game.IsShown("HeroX10/Locked"));
}

TEST(Shop, APurchaseWhoseKeysAreGoneByThenOpensNothing) {
    MetaWindowsFixture meta(1, 0);
    meta.Open(Window::ShopWindow);
    meta.game.Tap("UnitX1");
    meta.game.Step(2);
    // Proves that the purchase is under way but not finished. Only in this gap does taking the
    // single key test what the name says.
    ASSERT_TRUE(meta.game.IsShown("Blocker"));
    meta.game.User().UserCurrencyData.SpendMoney({CurrencyType::Unit_Keys, 1}, "test", 0, RewardSource::NONE);
    meta.game.Run(1);
    EXPECT_FALSE(meta.game->View.Views.IsShowingAnyWindow());
    EXPECT_FALSE(meta.game->Shop->Chests.HasOwedChest());
    EXPECT_THAT(meta.game.Errors(), IsEmpty());
}

} // namespace
} // namespace Ember

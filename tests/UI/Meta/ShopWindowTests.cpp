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
    const auto canBuy = [&](std::string_view button) {
        return meta.game.Get(button).Get<AnimatedClickButton>().IsGroupInteractable() &&
               !meta.game.IsShown(fmt::format("{}/Locked", button));
    };
    EXPECT_EQ(canBuy("UnitX1"), offer.X1);
    EXPECT_EQ(canBuy("UnitX10"), offer.X10);
    EXPECT_FALSE(canBuy("HeroX1"));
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

INSTANTIATE_TEST_SUITE_P(Shop, ShopOffers,
                         testing::Values(Offer{0, false, false}, Offer{9, true, false}, Offer{10, true, true}));

TEST(Shop, ABalanceChangeWhileOpenUpdatesTheOffers) {
    MetaWindowsFixture meta(0, 0);
    meta.Open(Window::ShopWindow);
    meta.game.User().UserCurrencyData.Add({CurrencyType::Hero_Keys, 12}, "test", RewardSource::NONE);
    EXPECT_EQ(meta.game.Text("HeroX10/Price"), "12/10");
    EXPECT_FALSE(meta.game.IsShown("HeroX10/Locked"));
}

TEST(Shop, APurchaseWhoseKeysAreGoneByThenOpensNothing) {
    MetaWindowsFixture meta(1, 0);
    meta.Open(Window::ShopWindow);
    meta.game.Tap("UnitX1");
    meta.game.Step(2);
    ASSERT_TRUE(meta.game.IsShown("Blocker"));
    meta.game.User().UserCurrencyData.SpendMoney({CurrencyType::Unit_Keys, 1}, "test", 0, RewardSource::NONE);
    meta.game.Run(1);
    EXPECT_FALSE(meta.game->View.Views.IsShowingAnyWindow());
    EXPECT_FALSE(meta.game->Shop->Chests.HasOwedChest());
    EXPECT_THAT(meta.game.Errors(), IsEmpty());
}

} // namespace
} // namespace Ember

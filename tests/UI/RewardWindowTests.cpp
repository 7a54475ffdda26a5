/*
 * Shows a bundle of 25 gold and 2 hero keys in the reward windows, over blank scenes. One test
 * goes through the player's rewards and watches when the held-back gold is released; the other
 * shows popups directly and counts how often each reports its close.
 */
#include "App/Composition/PlayerServices.h"
#include "Core/Rewards/Rewards.h"
#include "Support/GameDriver.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

struct RewardWindows : testing::Test {
    RewardWindows() {
        game.Start();
        bundle.Add<GoldReward>(25);
        bundle.Add<HeroKeysReward>(2);
    }

    std::int64_t HeldBackGold() const { return game.User().UserCurrencyData.GetDelayedValues(CurrencyType::Soft); }
    // The callback keeps a reference to the counter, so the popup has to close before the caller's
    // variable goes out of scope.
    void ShowPopup(int& closes) {
        game->View.Views.Show(Window::SimpleRewardPopup,
                              {.Argument = RewardWindowParams{bundle, [&closes] { ++closes; }}, .ForceOpen = true});
    }

    GameDriver game{{.CompletedLevels = 1, .BlankScenes = true}};
    RewardModel bundle;
};

TEST_F(RewardWindows, TheCountersWaitUntilTheBundleIsCollected) {
    // An empty bundle must open no window at all.
    game->Player->Rewards.ApplyRewardWithWindow({}, RewardSource::REWARD_WINDOW);
    EXPECT_FALSE(game->View.Views.IsShowingAnyWindow());

    game->Player->Rewards.ApplyRewardWithWindow(bundle, RewardSource::REWARD_WINDOW,
                                                {.OnCloseWindow = Window::SimpleRewardPopup});
    game.Run(0.3f);
    game.Tap("CollectButton");
    game.Run(1);
    EXPECT_THAT(game.Texts("Cells"), testing::ElementsAre("x25", "x2"));
    // Still held after the first tap: it is the second one that collects.
    EXPECT_EQ(HeldBackGold(), 25);

    game.Tap("CollectButton");
    game.Run(0.5f);
    EXPECT_EQ(HeldBackGold(), 0);
    EXPECT_EQ(game->View.Views.GetCurrentWindow(), Window::SimpleRewardPopup);
}

TEST_F(RewardWindows, EachPopupClosesItselfOnceWhoeverHidesIt) {
    int first = 0, second = 0, third = 0;
    ShowPopup(first);
    game.Run(0.2f);
    ShowPopup(second);
    game.Run(0.6f);
    game.Tap("CollectButton");
    game.Step(2);
    // The tap reached the second popup; the first is still open and closes later without one.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    game.Run(2);
    EXPECT_FALSE(game->View.Views.IsShowingAnyWindow());

    ShowPopup(third);
    game.Run(0.9f);
    game->View.Views.HideActiveWindow();
    // Runs on past the popup's own closing time, so a second report would show up in the count.
    game.Run(2);
    EXPECT_THAT((std::vector{first, second, third}), testing::Each(1));
}

} // namespace
} // namespace Ember

/*
 * Opens popups from a controller inside a running game with blank scenes, and expects a second
 * popup to replace the first, a press on the open one to leave it, and a press elsewhere to close
 * it.
 */
#include "Core/Rewards/Rewards.h"
#include "Core/Unused/PopupController.h"
#include "Support/GameDriver.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

TEST(PopupController, KeepsOnePopupOpenUntilAPressElsewhere) {
    GameDriver game({.BlankScenes = true});
    game.Start();
    PopupController popups(game->Core.Resources, game->Core.Coroutines, game->View.Views);
    popups.ShowRewardPopup(RewardModel(std::make_shared<GoldReward>(5)), {270, 300});
    EXPECT_TRUE(game.IsShown("RewardPopup"));
    popups.ShowPopup("Armor", "Blunts every hit.", {270, 600});
    game.Run(1.0f);
    EXPECT_FALSE(game.IsShown("RewardPopup"));

    game.Tap("Popup");
    game.Step();
    EXPECT_TRUE(game.IsShown("Popup"));
    // This point is far from the popup's anchor at (270, 600), so it counts as a press outside.
    game.Tap(Vec2(20, 20));
    game.Step();
    EXPECT_FALSE(game.IsShown("Popup"));
    EXPECT_THAT(game.Errors(), testing::IsEmpty());
}

} // namespace
} // namespace Ember

/*
 * Starts a game with vibration switched off, then restarts it switched on, and reads the pulses
 * that reach the machine.
 */
#include "Support/GameDriver.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

TEST(Haptics, APulseFollowsTheSavedSwitchFromTheStart) {
    GameDriver game({.EditNewPlayer = [](UserData& user) { user.SetActiveVibration(false); }, .BlankScenes = true});
    const auto pulse = [&game] {
        // Forgets earlier pulses, so the result belongs to this call alone.
        game.Machine.Facilities.Vibrations.clear();
        game->Sound.Vibration.VibrateEffect(VibrationEffect::SHORT_VIBRATION);
        game.Run(0.1f);
        return game.Machine.Facilities.Vibrations;
    };
    game.Start();
    EXPECT_THAT(pulse(), testing::IsEmpty());

    game.User().SetActiveVibration(true);
    game.Restart();
    EXPECT_THAT(pulse(), testing::ElementsAre("35 ms"));
    // Takes effect without a restart, unlike the change above, which is tested across one.
    game.User().SetActiveVibration(false);
    EXPECT_THAT(pulse(), testing::IsEmpty());
}

} // namespace
} // namespace Ember

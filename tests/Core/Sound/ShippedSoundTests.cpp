/*
 * Plays the game's own sounds through a GameDriver and measures the mixer with all on, with music
 * off, and with both switches off after a restart.
 */
#include "Support/GameDriver.h"
#include "Support/Listening.h"

#include <gtest/gtest.h>

namespace Ember {
namespace {

TEST(ShippedSound, IsHeardInTheGameAndItsSwitchesSurviveARestart) {
    GameDriver game({.BlankScenes = true});
    const auto level = [&game] {
        game->Sound.Sound.PlayGameMusicAndAmbient();
        // The first Listen only lets 0.05 s pass; its level is dropped.
        Listen(game->Sound.Mixer, 0.05f);
        return Listen(game->Sound.Mixer, 0.5f);
    };
    game.Start();
    const float everything = level();
    game->Sound.Sound.ToggleMusic();
    const float ambience = level();
    EXPECT_GT(ambience, 0);
    EXPECT_GT(everything, 2 * ambience);

    game->Sound.Sound.ToggleSound();
    game.Restart();
    EXPECT_EQ(level(), 0);
    EXPECT_FALSE(game.Logs.Contains("sound : "));
}

} // namespace
} // namespace Ember

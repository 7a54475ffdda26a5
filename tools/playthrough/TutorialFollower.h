#pragma once

#include "Support/GameDriver.h"

namespace Ember {

/// Does what a tutorial's overlay asks of the player: taps the element it lights up, or anywhere on the screen for a
/// step that waits for a tap. With no overlay on the screen it does nothing, so it may be asked at any moment.
class TutorialFollower {
public:
    explicit TutorialFollower(GameDriver& game) : _game(game) {}

    /// Whether an overlay was showing and got its tap.
    bool Follow();
    /// Follows the overlay until it has gone or stops asking, and tells how many taps it took.
    int FollowAll(int mostTaps = 40);

    int Taps() const { return _taps; }

private:
    GameDriver& _game;
    int _taps = 0;
};

} // namespace Ember

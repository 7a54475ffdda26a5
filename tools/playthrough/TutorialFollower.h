#pragma once

#include "Support/GameDriver.h"

namespace Ember {

/// Does what a tutorial's overlay asks of the player: taps the element it lights up, or anywhere on the screen for a
/// step that waits for a tap. With no overlay on the screen it does nothing, so it may be asked at any moment.
class TutorialFollower {
public:
    TutorialFollower(GameDriver& game, bool isVerbose) : _game(game), _isVerbose(isVerbose) {}

    /// Whether an overlay was showing and got its tap.
    bool Follow();
    /// Follows the tutorials until none has asked for anything for a while, since one may start when another ends;
    /// tells how many taps they took.
    int FollowAll(float quietSeconds = 2.0f, float mostSeconds = 120.0f);

    int Taps() const { return _taps; }

private:
    void Tap(Vec2 point, std::string_view what);

    GameDriver& _game;
    bool _isVerbose;
    int _taps = 0;
};

} // namespace Ember

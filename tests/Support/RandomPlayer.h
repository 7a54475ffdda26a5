#pragma once

#include "Engine/Base/Math.h"

#include <cstdint>
#include <random>
#include <string>

namespace Ember {

class GameDriver;
class Screen;

/// Taps, drags, pauses and resizes at random, half of the taps on whatever can be pressed at that moment.
class RandomPlayer {
public:
    RandomPlayer(GameDriver& game, std::uint64_t seed) : _game(game), _random(seed) {}

    void Act();
    /// The latest actions, for a failure to show.
    const std::string& Journal() const { return _journal; }

private:
    int Between(int lowest, int highest) { return std::uniform_int_distribution(lowest, highest)(_random); }
    Screen& TheScreen() const;
    Vec2 AnyPoint();
    void TapSomethingPressable();
    void PauseAndResume();
    void Resize();
    void Note(std::string_view action);

    GameDriver& _game;
    std::mt19937_64 _random;
    std::string _journal;
};

} // namespace Ember

/*
 * Makes one random move per call of Act, chosen by a single roll from 0 to 99. Every choice, point
 * and length is drawn from the same seeded generator, so an added or dropped draw shifts all those
 * after it.
 */
#include "Support/RandomPlayer.h"

#include "Engine/Render/Screen.h"
#include "Engine/Ui/PointerHandler.h"
#include "Support/GameDriver.h"

namespace Ember {

void RandomPlayer::Act() {
    const int roll = Between(0, 99);
    // The bounds add up: a roll of 80 passes 50, 62 and 77 and stops below 82, so a pause has 5
    // chances in 100.
    if (roll < 50)
        TapSomethingPressable();
    else if (roll < 62)
        _game.Tap(AnyPoint());
    else if (roll < 77)
        _game.Drag(AnyPoint(), AnyPoint(), Between(2, 20));
    else if (roll < 82)
        PauseAndResume();
    else if (roll < 86)
        Resize();
    else
        _game.Step(Between(1, 150));
}

Screen& RandomPlayer::TheScreen() const {
    return _game->Engine.World.System<Screen>();
}

Vec2 RandomPlayer::AnyPoint() {
    const Vec2 size = TheScreen().Size;
    return {std::uniform_real_distribution(0.0f, size.x)(_random),
            std::uniform_real_distribution(0.0f, size.y)(_random)};
}

void RandomPlayer::TapSomethingPressable() {
    std::vector<PointerHandler*> pressable;
    for (PointerHandler* handler : _game->Engine.World.Root().FindAllInChildren<PointerHandler>()) {
        if (handler->IsLive() && !handler->GetNode().IsDoomed())
            pressable.push_back(handler);
    }
    // With nothing pressable, the index below would be drawn from 0 to -1, which the distribution
    // does not allow.
    if (pressable.empty())
        return _game.Step();
    Node& node = pressable[static_cast<std::size_t>(Between(0, static_cast<int>(pressable.size()) - 1))]->GetNode();
    // Noted before the tap, so the journal names the press even when the tap throws.
    Note(node.Name());
    _game.Tap(_game.PointOf(node));
}

void RandomPlayer::PauseAndResume() {
    Note("pause");
    _game->SetPaused(true);
    _game.Step(Between(0, 30));
    _game.Machine.WallClock.Advance(std::chrono::seconds(Between(0, 4000)));
    _game->SetPaused(false);
}

void RandomPlayer::Resize() {
    // From a narrow phone to a wide tablet, as a desktop window may be dragged to.
    const Vec2 size(static_cast<float>(Between(240, 1600)), static_cast<float>(Between(400, 2600)));
    Note(fmt::format("{}x{}", size.x, size.y));
    TheScreen().Size = size;
}

void RandomPlayer::Note(std::string_view action) {
    // At 2001 characters the oldest 1000 go, perhaps in the middle of a word.
    if (_journal.size() > 2000)
        _journal.erase(0, 1000);
    _journal.append(action).append(" ");
}

} // namespace Ember

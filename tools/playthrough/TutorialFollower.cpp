#include "TutorialFollower.h"

#include "Core/Inputs/CustomInputModule.h"
#include "Engine/Render/Screen.h"

namespace Ember {

bool TutorialFollower::Follow() {
    if (!_game.IsShown("Tutorial"))
        return false;
    // The overlay marks what stays tappable under it; the first marked element that shows is the one it points at.
    for (const CustomInputObject* marker : _game->Engine.World.Root().FindAllInChildren<CustomInputObject>()) {
        if (marker->IsLive() && marker->GetNode().IsActiveInHierarchy()) {
            _game.Tap(_game.PointOf(marker->GetNode()));
            _game.Run(0.5f);
            ++_taps;
            return true;
        }
    }
    // Nothing marked: a step that waits for a tap anywhere, if the overlay holds the input gate.
    if (_game->Core.InputModule.Active())
        return false;
    const glm::ivec2 size = _game->Engine.World.System<Screen>().Size;
    _game.Tap(Vec2(static_cast<float>(size.x) / 2.0f, static_cast<float>(size.y) * 0.12f));
    _game.Run(0.5f);
    ++_taps;
    return true;
}

int TutorialFollower::FollowAll(int mostTaps) {
    int taps = 0;
    while (taps < mostTaps && Follow())
        ++taps;
    return taps;
}

} // namespace Ember

#include "TutorialFollower.h"

#include "App/Composition/TutorialServices.h"
#include "Core/Inputs/CustomInputModule.h"
#include "Engine/Render/Screen.h"

#include <fmt/format.h>

namespace Ember {

bool TutorialFollower::Follow() {
    if (!_game.IsShown("Tutorial"))
        return false;
    // The overlay marks what stays tappable under it; the first marked element that shows is the one it points at. A
    // mark that lets a drag through asks for a move on the field, which is the player's to make.
    for (const CustomInputObject* marker : _game->Engine.World.Root().FindAllInChildren<CustomInputObject>()) {
        const Node& target = marker->GetNode();
        if (marker->IsLive() && target.IsActiveInHierarchy() && !target.IsDoomed()) {
            if (marker->AllowDrag)
                return false;
            Tap(_game.PointOf(target), target.Path());
            return true;
        }
    }
    // Nothing marked, and a chest window up: the tour bought the chest and waits for it to be opened and closed.
    if (_game->Tutorial->Controller.IsTutorialActive() && _game.IsShown("ClosedLayout/OpenButton")) {
        _game.Run(1.0f); // the window takes a tap once it has come in
        Tap(_game.PointOf("ClosedLayout/OpenButton"), "the chest");
        // The cards fly out until a tap hurries them or they have all landed.
        if (!_game.RunUntil([this] { return _game.IsShown("OpenLayout/Buttons/CloseButton"); }, 5.0f))
            Tap(_game.PointOf("Burst"), "the cards");
        Tap(_game.PointOf("OpenLayout/Buttons/CloseButton"), "the chest's Continue");
        return true;
    }
    // Nothing marked: a step that waits for a tap anywhere says so, or holds the input gate shut.
    if (!_game.IsShown("Tutorial/Front/TapToContinue") && _game->Core.InputModule.Active())
        return false;
    const glm::ivec2 size = _game->Engine.World.System<Screen>().Size;
    Tap(Vec2(static_cast<float>(size.x) / 2.0f, static_cast<float>(size.y) * 0.12f), "anywhere");
    return true;
}

void TutorialFollower::Tap(Vec2 point, std::string_view what) {
    if (_isVerbose)
        fmt::print("    tutorial: tap {}\n", what);
    _game.Tap(point);
    _game.Run(0.5f);
    ++_taps;
}

int TutorialFollower::FollowAll(float quietSeconds, float mostSeconds) {
    int taps = 0;
    float quiet = 0.0f;
    for (float waited = 0.0f; quiet < quietSeconds; waited += 0.5f) {
        if (waited > mostSeconds)
            throw std::runtime_error(fmt::format("a tutorial went on for {} s", mostSeconds));
        if (Follow()) {
            ++taps;
            quiet = 0.0f;
        } else {
            _game.Run(0.5f);
            quiet += 0.5f;
        }
    }
    return taps;
}

} // namespace Ember

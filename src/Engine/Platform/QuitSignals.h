#pragma once

#include "Engine/Base/TakenSignals.h"

namespace Ember {

/// While one lives, SIGINT and SIGTERM ask the game to quit, and the frame loop reads that they came. Without one they
/// end the program at once, as they must while the start waits for a display that may never answer. So does a second
/// while the loop has still to read the first, as when a display that hangs holds the frame: the player who asks
/// again is not left with a game that nothing ends. A signal that is not at its default is left as it is: one that a
/// parent ignores (as for a job started in the background) stays ignored. There is one at a time, and its end puts
/// back what it found.
class QuitSignals {
public:
    QuitSignals();

    /// Whether one of them has come since this was made. Once that has been answered, a further one no longer ends
    /// the program: the quit that answers the first is under way.
    bool Answer();

private:
    TakenSignals _taken;
};

} // namespace Ember

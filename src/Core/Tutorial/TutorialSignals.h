#pragma once

#include <string>

namespace Ember {

/// Ends the tutorial step that waits for this event.
struct TutorialSignal {
    std::string EventName;
};

/// Starts the tutorials that wait for this event.
struct TutorialStartSignal {
    std::string EventName;
};

} // namespace Ember

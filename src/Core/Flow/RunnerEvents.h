#pragma once

#include "Engine/Base/Event.h"

namespace Ember {

/// The milestones of the start-up. Each is raised once per started game, in this order.
struct RunnerEvents {
    /// The player state exists; of the configuration, only the root and the A/B table do.
    Event<> OnStateLoaded;
    /// Player state, configuration and language are ready.
    Event<> OnInit;
    Event<> OnAfterInit;
};

} // namespace Ember

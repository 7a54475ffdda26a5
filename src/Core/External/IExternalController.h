#pragma once

namespace Ember {

/// Reports milestones to every outside service.
class IExternalController {
public:
    virtual ~IExternalController() = default;

    /// The level just won, counted from 1 as the player counts them.
    virtual void SendLevel(int level) = 0;
};

} // namespace Ember

#pragma once

namespace Ember {

/// Reports milestones to every outside service.
class IExternalController {
public:
    virtual ~IExternalController() = default;

    virtual void SendLevel(int level) = 0;
};

} // namespace Ember

#pragma once

#include <memory>

namespace Ember {

class BaseStatisticEvent;

/// Takes finished statistic records to the sender.
class IStatisticController {
public:
    virtual ~IStatisticController() = default;

    /// True for the whole first run, from `Init` on.
    virtual bool IsInstall() const = 0;
    /// Never fails and never waits. Records sent before `Init` are lost. Callable from any thread.
    virtual void SendEvent(std::unique_ptr<BaseStatisticEvent> record) = 0;
    virtual void Init() = 0;
};

} // namespace Ember

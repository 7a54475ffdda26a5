#pragma once

#include "Engine/Base/Event.h"

namespace Ember {

/// A service that lives as long as the game, listens from Init to Dispose, and can then be initialised again.
class BaseService {
public:
    BaseService() = default;
    BaseService(const BaseService&) = delete;
    BaseService& operator=(const BaseService&) = delete;
    virtual ~BaseService() = default;

    /// Ends the subscriptions. Safe to repeat.
    virtual void Dispose() { _subscriptions.Clear(); }

protected:
    Subscriptions _subscriptions;
};

} // namespace Ember

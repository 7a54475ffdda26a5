#pragma once

#include "Engine/Base/Event.h"
#include "Engine/Base/Task.h"

#include <cstdint>

namespace Ember {

/// One reading of the clocks, counted from the Unix epoch in the unit that was asked for.
struct UserTimeSync {
    std::int64_t ServerTime = 0;
    std::int64_t ServerLocalTime = 0; // the server's time in the player's adopted zone
    std::int64_t LocalTime = 0;       // the device's own UTC time
    bool IsSync = false;              // whether the last synchronisation succeeded
};

/// Whether the game is online, and what time it is on the server.
class IServerController {
public:
    virtual ~IServerController() = default;

    /// Raised with the new state (true is online) when the watch loop sees it change.
    Event<bool> InternetStateChanged;

    virtual void ApplicationStart() = 0;
    /// What the last time check found. Sends nothing; callable from any thread.
    virtual bool CheckInternet() const = 0;
    /// A fresh check. Raises no event.
    virtual Task<bool> CheckInternetAsync() = 0;
    virtual UserTimeSync GetServerTimeInSeconds() const = 0;
    virtual UserTimeSync GetServerTimeInMilliseconds() const = 0;
    /// Sets the clock by the server. False when no time came back.
    virtual Task<bool> CheckServerTime() = 0;
    /// Synchronises now and restarts the schedule.
    virtual void TrySyncTime() = 0;
};

} // namespace Ember

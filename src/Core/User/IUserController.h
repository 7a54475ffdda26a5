#pragma once

#include "Core/User/UserData.h"
#include "Engine/Base/Task.h"

namespace Ember {

/// What the rest of the game needs of the player's state: to reach it, and to have it saved.
class IUserController {
public:
    virtual ~IUserController() = default;

    /// False until the start-up has loaded or made a player.
    virtual bool HasUser() const = 0;
    /// Throws before that. References into the state stay good for the life of the game.
    virtual UserData& User() const = 0;

    /// Queues one save of the whole state; does nothing before there is a player. The task that starts the queue ends
    /// when the queue is empty, any other at once. It never fails, and the save happens whether or not it is kept.
    virtual Task<> SaveUserData() = 0;
    /// SaveUserData, for the usual caller who does not wait.
    void RequestSave() { static_cast<void>(SaveUserData()); }
};

} // namespace Ember

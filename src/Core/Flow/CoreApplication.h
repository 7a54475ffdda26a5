#pragma once

#include "Core/Utils/Logger.h"
#include "Engine/Scene/Component.h"

namespace Ember {

class UserController;

/// Saves the player when the application pauses or quits. No frame may follow either, so both wait for the disk.
class CoreApplication : public Component {
public:
    CoreApplication(Node& node, UserController& user, const EngineLogger& logger)
        : Component(node), _userController(user), _logger(logger) {}

    void OnApplicationPause(bool isPaused);
    void OnApplicationQuit();

private:
    UserController& _userController;
    TypedLogger<CoreApplication> _logger;
};

} // namespace Ember

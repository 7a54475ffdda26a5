/*
 * Pausing requests a save and then flushes it, resuming does nothing, and quitting only flushes.
 */
#include "Core/Flow/CoreApplication.h"

#include "Core/User/UserController.h"

namespace Ember {

void CoreApplication::OnApplicationPause(bool isPaused) {
    if (!isPaused)
        return;
    _userController.RequestSave();
    _userController.Flush();
}

void CoreApplication::OnApplicationQuit() {
    _logger.Log("Application Quit");
    _userController.Flush();
}

} // namespace Ember

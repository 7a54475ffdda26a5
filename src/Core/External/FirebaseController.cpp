/*
 * The constructor asks the service to check its dependencies, and the answer sets a flag that each
 * level event tests; levels won before a good answer are dropped, not queued.
 */
#include "Core/External/FirebaseController.h"

#include "Engine/Platform/OutsideServices.h"

namespace Ember {

FirebaseController::FirebaseController(IAnalyticsService& service, const EngineLogger& logger)
    : _service(service), _logger(logger) {
    // The callback captures the flag and a logger copy instead of `this`, so it may outlive the
    // controller.
    _service.CheckDependencies(
        [isInitialized = _isInitialized, logger = _logger](bool available, const std::string& status) {
            *isInitialized = available;
            if (available)
                logger.Log("Analytics are ready");
            else
                logger.LogError("Analytics are not available: {}", status);
        });
}

void FirebaseController::SendLevelEvent(int level) {
    if (!*_isInitialized)
        return;
    _logger.Log("Log level event! level = {}", level);
    _service.LogEvent("level_completed", "level", level);
}

} // namespace Ember

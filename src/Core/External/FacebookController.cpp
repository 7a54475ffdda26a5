/*
 * The constructor brings the service up, or only activates the app when the service is already
 * running. Won levels go to the service as events, while purchases are just written to the log.
 */
#include "Core/External/FacebookController.h"

#include "Core/Utils/VersionOrigin.h"
#include "Engine/Platform/OutsideServices.h"

#include <algorithm>
#include <cctype>

namespace Ember {

FacebookController::FacebookController(IAppEventsService& service, const VersionOrigin& version,
                                       const EngineLogger& logger)
    : _service(service), _logsStart(!version.IsPlayTestVersion()), _logger(logger) {
    if (_service.IsInitialized()) {
        OnInitialized(true);
        return;
    }
    // The callback holds a weak pointer beside the raw `this` and tests it first, so a late answer
    // never touches a destroyed controller.
    _service.Initialize([this, alive = std::weak_ptr(_alive)](bool succeeded) {
        if (!alive.expired())
            OnInitialized(succeeded);
    });
}

void FacebookController::OnInitialized(bool succeeded) {
    if (_logsStart)
        _logger.Log("App events {}", succeeded ? "are ready" : "could not be started");
    if (succeeded)
        _service.ActivateApp();
}

void FacebookController::SendPurchaseEvent(float price, const std::string& currency) {
    std::string code = currency;
    // The character is taken as unsigned because `toupper` is undefined for negative values; "usd"
    // becomes "USD".
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    Log::Info("Facebook log purchase event! price = {} currency = {}", price, code);
}

void FacebookController::SendLevelEvent(int level) {
    _logger.Log("Log level event! level = {}", level);
    _service.LogEvent("fb_mobile_level_achieved", "fb_level", level);
}

} // namespace Ember

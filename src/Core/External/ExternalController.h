/*
 * Turns one report of a won level into one call on each of three controllers, so the caller needs
 * to know none of them.
 */
#pragma once

#include "Core/External/IExternalController.h"
#include "Core/Utils/Logger.h"

namespace Ember {

class IAppsFlyerController;
class IFacebookController;
class IFirebaseController;

/// Fans a won level out to the three outside services.
class ExternalController final : public IExternalController {
public:
    ExternalController(IFacebookController& appEvents, IAppsFlyerController& attribution,
                       IFirebaseController& analytics, const EngineLogger& logger)
        : _appEvents(appEvents), _attribution(attribution), _analytics(analytics), _logger(logger) {}

    void SendLevel(int level) override;

private:
    // The controllers are held by reference and not owned, so they must outlive this object.
    IFacebookController& _appEvents;
    IAppsFlyerController& _attribution;
    IFirebaseController& _analytics;
    TypedLogger<ExternalController> _logger;
};

} // namespace Ember

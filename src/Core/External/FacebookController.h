#pragma once

#include "Core/Utils/Logger.h"

#include <memory>
#include <string>

namespace Ember {

class IAppEventsService;
class VersionOrigin;

/// The game's milestones as the app-events service hears of them.
class IFacebookController {
public:
    virtual ~IFacebookController() = default;

    virtual void SendPurchaseEvent(float price, const std::string& currency) = 0;
    virtual void SendLevelEvent(int level) = 0;
    virtual void SendTutorialEnd() = 0;
};

/// Starts the app-events service when it is made. Only won levels reach the service.
class FacebookController final : public IFacebookController {
public:
    FacebookController(IAppEventsService& service, const VersionOrigin& version, const EngineLogger& logger);

    void SendPurchaseEvent(float price, const std::string& currency) override;
    void SendLevelEvent(int level) override;
    void SendTutorialEnd() override {}

private:
    void OnInitialized(bool succeeded);

    IAppEventsService& _service;
    const bool _logsStart;
    TypedLogger<FacebookController> _logger;
    const std::shared_ptr<bool> _alive = std::make_shared<bool>(); // the service may answer after the game has gone
};

} // namespace Ember

#pragma once

#include "Core/Utils/Logger.h"
#include "Engine/Base/Event.h"

#include <memory>
#include <string>

namespace Ember {

class IAppEventsService;
class VersionOrigin;

/// The game's milestones as the app-events service hears of them.
class IFacebookController {
public:
    virtual ~IFacebookController() = default;

    /// Raised by nothing: the service reports its start to the controller alone.
    Event<> FBInit;

    virtual void SendPurchaseEvent(float price, const std::string& currency) = 0;
    virtual void SendLevelEvent(int level) = 0;
    virtual void Init() = 0;
    virtual void TryInit() = 0;
    virtual void SendTutorialEnd() = 0;
};

/// Starts the app-events service when it is made. Only won levels reach the service.
class FacebookController final : public IFacebookController {
public:
    FacebookController(IAppEventsService& service, const VersionOrigin& version, const EngineLogger& logger);

    void SendPurchaseEvent(float price, const std::string& currency) override;
    void SendLevelEvent(int level) override;
    /// The service is started when the controller is made, so there is nothing left to start.
    void Init() override {}
    void TryInit() override {}
    void SendTutorialEnd() override {}

private:
    void OnInitialized(bool succeeded);

    IAppEventsService& _service;
    const bool _logsStart;
    TypedLogger<FacebookController> _logger;
    const std::shared_ptr<bool> _alive = std::make_shared<bool>(); // the service may answer after the game has gone
};

} // namespace Ember

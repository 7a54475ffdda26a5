#pragma once

#include "Core/Utils/Logger.h"

#include <memory>

namespace Ember {

class IAnalyticsService;

/// The game's milestones as the analytics service hears of them.
class IFirebaseController {
public:
    virtual ~IFirebaseController() = default;

    virtual void SendLevelEvent(int level) = 0;
};

/// Sends nothing until the analytics service has passed its own check.
class FirebaseController final : public IFirebaseController {
public:
    FirebaseController(IAnalyticsService& service, const EngineLogger& logger);

    void SendLevelEvent(int level) override;

private:
    IAnalyticsService& _service;
    TypedLogger<FirebaseController> _logger;
    const std::shared_ptr<bool> _isInitialized = std::make_shared<bool>(false); // shared with the check's callback
};

} // namespace Ember

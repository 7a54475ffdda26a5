#pragma once

#include <string>

namespace Ember {

/// The game's milestones as the install-attribution service hears of them.
class IAppsFlyerController {
public:
    virtual ~IAppsFlyerController() = default;

    // Each of these three is sent once per player.
    virtual void SendBankShowEvent() = 0;
    virtual void SendBankMoreEvent() = 0;
    virtual void SendBankOpenEvent() = 0;

    /// Only a few levels are milestones.
    virtual void SendLevelStartEvent(int levelIndex) = 0;
    virtual void SendLevelEvent(int level) = 0;
    virtual void SendPurchaseEvent(float value, const std::string& currency, const std::string& id) = 0;
    virtual std::string GetGpsAdid() const = 0;
    virtual void SendVirtualPurchaseEvent() = 0;
    virtual void SendTutorialEndEvent() = 0;
};

} // namespace Ember

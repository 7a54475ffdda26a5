#pragma once

#include "Core/External/AppsFlyerEventSender.h"
#include "Core/External/IAppsFlyerController.h"
#include "Core/Flow/BaseController.h"

#include <memory>

namespace Ember {

class IStatisticController;
class StatisticDataAccess;
class VersionOrigin;
struct AttributionCallbacks;
struct StatisticData;

/// Starts the attribution plug-in, reports retention and milestones to it, and saves where the install came from.
/// Milestones before `OnInit` are lost.
class AppsFlyerController final : public BaseController, public IAppsFlyerController {
public:
    struct Services {
        IAttributionPlugin* Plugin; // may be missing
        IUserController& Users;
        Preferences& Prefs;
        const IStatisticController& Statistics;
        const StatisticDataAccess& Data;
        const VersionOrigin& Version;
    };

    AppsFlyerController(Services services, std::string devKey, const EngineLogger& logger);

    void OnInit() override;

    void SendBankShowEvent() override;
    void SendBankMoreEvent() override;
    void SendBankOpenEvent() override;
    void SendLevelStartEvent(int levelIndex) override;
    void SendLevelEvent(int level) override;
    void SendPurchaseEvent(float value, const std::string& currency, const std::string& id) override;
    std::string GetGpsAdid() const override { return {}; }
    void SendVirtualPurchaseEvent() override;
    void SendTutorialEndEvent() override;
    void SendScenarioSkipEvent();

private:
    StatisticData& Profile() const;
    AttributionCallbacks MakeCallbacks();
    void SendEventRt();
    void SendOncePerPlayer(int& counter, const std::string& eventType);
    void TrackEvent(const std::string& eventType, std::vector<AppsFlyerPluginDataItem> arguments = {});
    void OnConversionData(const std::string& data);

    Services _services;
    const std::string _devKey;
    const EngineLogger& _baseLogger;
    TypedLogger<AppsFlyerController> _logger;
    // Made by `OnInit`. The plug-in's callbacks watch it, since they may come after the game has gone.
    std::shared_ptr<AppsFlyerEventSender> _sender;
    bool _alreadySentCompleteRegistration = false;
};

} // namespace Ember

#pragma once

#include "Core/Utils/Logger.h"
#include "Engine/Base/Task.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Ember {

class IAttributionPlugin;
class IUserController;
class Preferences;
class Scheduler;

struct AppsFlyerPluginDataItem {
    std::string key;
    std::string value;
};
BOOST_DESCRIBE_STRUCT(AppsFlyerPluginDataItem, (), (key, value))

/// The arguments of one attribution event.
struct AppsFlyerPluginData {
    std::vector<AppsFlyerPluginDataItem> arguments;
};
BOOST_DESCRIBE_STRUCT(AppsFlyerPluginData, (), (arguments))

/// One attribution event, as it is handed to the plug-in or kept in the save.
struct AppsFlyerEventData {
    int id = 0;
    std::optional<std::string> data;
    std::string eventType;
};
BOOST_DESCRIBE_STRUCT(AppsFlyerEventData, (), (id, data, eventType))

/// Numbers the attribution events, across runs, and hands them to the plug-in.
class AppsFlyerEventSender {
public:
    /// Without a plug-in the events are lost.
    AppsFlyerEventSender(IAttributionPlugin* plugin, IUserController& users, Preferences& preferences,
                         const EngineLogger& logger);

    void TrackEvent(const std::string& eventType, std::vector<AppsFlyerPluginDataItem> arguments);

    // Saving and resending is there for events that must not be lost. The game has none so far.

    void SaveEventData(const AppsFlyerEventData& event);
    void RemoveEventData(int id);
    /// Sends the oldest saved event again every 2 s, for as long as the task is held.
    Task<> RunSender(Scheduler* scheduler);

private:
    int TakeNextId();
    void SendEvent(const AppsFlyerEventData& event);
    std::optional<std::string> GetNextEventData() const;

    IAttributionPlugin* _plugin;
    IUserController& _users;
    Preferences& _preferences;
    TypedLogger<AppsFlyerEventSender> _logger;
};

} // namespace Ember

/*
 * An event takes its number from a counter kept in the preferences, gets its arguments as JSON and
 * goes straight to the plug-in. Saved events take a second path: they lie in the player's data as
 * JSON under their number, and a loop sends the oldest again through the same send step. Tracking
 * doesn't save, and sending doesn't remove, so a saved event is repeated until it is removed by
 * its number.
 */
#include "Core/External/AppsFlyerEventSender.h"

#include "Core/User/IUserController.h"
#include "Engine/Base/Scheduler.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Platform/OutsideServices.h"

#include <limits>

namespace Ember {
namespace {

constexpr std::string_view SendCountKey = "AppsFlyerSendCountKey";
constexpr double ResendSeconds = 2;

} // namespace

AppsFlyerEventSender::AppsFlyerEventSender(IAttributionPlugin* plugin, IUserController& users, Preferences& preferences,
                                           const EngineLogger& logger)
    : _plugin(plugin), _users(users), _preferences(preferences), _logger(logger) {
    if (!_preferences.HasKey(SendCountKey))
        _preferences.SetInt(SendCountKey, 0);
}

void AppsFlyerEventSender::TrackEvent(const std::string& eventType, std::vector<AppsFlyerPluginDataItem> arguments) {
    _logger.Log("AppsFlyerSender TrackEvent! eventType = {}", eventType);
    AppsFlyerEventData event{.id = TakeNextId(), .eventType = eventType};
    if (!arguments.empty())
        event.data = ToJson(AppsFlyerPluginData{std::move(arguments)});
    SendEvent(event);
}

// Stores the new number before returning it, so the next run goes on from there: after 7 comes 8.
// At the largest int the count restarts at 1, because adding one would overflow.
int AppsFlyerEventSender::TakeNextId() {
    const int last = _preferences.GetInt(SendCountKey);
    const int id = last == std::numeric_limits<int>::max() ? 1 : last + 1;
    _preferences.SetInt(SendCountKey, id);
    return id;
}

void AppsFlyerEventSender::SendEvent(const AppsFlyerEventData& event) {
    const std::string data = event.data.value_or("");
    _logger.Log("AppsFlyerSender SendEvent! eventType = {}. eventId = {}. data = {}. _appsFlyerInstance = {}",
                event.eventType, event.id, data, _plugin ? TypeName(typeid(*_plugin)) : "");
    Log::Info("AppsFlyer SendEvent eventType: {}. id: {}. data: {}", event.eventType, event.id, data);
    if (_plugin)
        _plugin->SendEvent(event.eventType, event.data, event.id);
}

void AppsFlyerEventSender::SaveEventData(const AppsFlyerEventData& event) {
    const std::string text = ToJson(event);
    _users.User().StatisticData.AppsFlyerData.events.Set(event.id, text);
    _logger.Log("AppsFlyerSender SaveEventData! dataToString = {}", text);
}

void AppsFlyerEventSender::RemoveEventData(int id) {
    _users.User().StatisticData.AppsFlyerData.events.Remove(id);
}

// Finds the smallest saved number below the last one given out, by lowering the bound at each
// match. With the counter at 9 and events 5, 3 and 4 saved, the result is 3. Empty when nothing
// qualifies.
std::optional<std::string> AppsFlyerEventSender::GetNextEventData() const {
    std::optional<std::string> oldest;
    int below = _preferences.GetInt(SendCountKey);
    for (const auto& [id, text] : _users.User().StatisticData.AppsFlyerData.events) {
        if (id < below) {
            below = id;
            oldest = text;
        }
    }
    return oldest;
}

Task<> AppsFlyerEventSender::RunSender(Scheduler* scheduler) {
    while (true) {
        // Waiting comes first in each round, so the loop also pauses when nothing is saved.
        co_await scheduler->Delay(ResendSeconds);
        if (const std::optional<std::string> text = GetNextEventData()) {
            _logger.Log("AppsFlyerSender TrySendNext! data = {}", *text);
            SendEvent(FromJson<AppsFlyerEventData>(*text));
        }
    }
}

} // namespace Ember

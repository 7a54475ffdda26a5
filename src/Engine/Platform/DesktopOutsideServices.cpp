/*
 * Log lines stand in for the milestone calls of the three outside services, so a desktop run shows
 * what the game reported and in what order.
 */
#include "Engine/Platform/DesktopOutsideServices.h"

#include "Engine/Base/Log.h"

namespace Ember {

void DesktopAttributionPlugin::Start() {
    Log::Info("Attribution: started");
}

void DesktopAttributionPlugin::SendEvent(const std::string& type, const std::optional<std::string>& data, int id) {
    // The id comes first in the line though it is the last argument: type "x" with id 7 reads
    // "event 7 x".
    Log::Info("Attribution: event {} {} {}", id, type, data.value_or(""));
}

void DesktopAppEventsService::ActivateApp() {
    Log::Info("App events: activated");
}

void DesktopAppEventsService::LogEvent(const std::string& name, const std::string& parameter, int value) {
    Log::Info("App events: {} {}={}", name, parameter, value);
}

void DesktopAnalyticsService::LogEvent(const std::string& name, const std::string& parameter, int value) {
    Log::Info("Analytics: {} {}={}", name, parameter, value);
}

} // namespace Ember

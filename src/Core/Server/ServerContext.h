#pragma once

#include <chrono>
#include <string>

namespace Ember {

class HttpClient;
class IWallClock;
class Preferences;
class Scheduler;
class VersionOrigin;

/// Where the game's servers are and how long it waits for them. An empty host means that there is no such server.
struct ServerSettings {
    std::string StaticHost{};
    std::string ApiHost{};
    std::chrono::milliseconds StaticTimeout = std::chrono::seconds(4);
    std::chrono::milliseconds ApiTimeout = std::chrono::seconds(7);
};

/// What every service that talks to those servers works with.
struct ServerContext {
    ServerSettings Settings;
    const VersionOrigin& Version;
    HttpClient& Http;
    Ember::Scheduler& Scheduler;
    const IWallClock& Clock;
    Preferences& Prefs;

    /// The base address of the remote bundles.
    std::string ExpansionsPath() const;
    /// An address under the project's folder on the static host; builds that are no release have a folder apart.
    std::string StaticUrl(const std::string& path) const;
};

} // namespace Ember

#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace Ember {

/// What differs between builds and deployments of the game; read from "settings.json".
struct Settings {
    std::string Version = "1.0.0";
    std::string AppId;

    // Base addresses with their scheme. An empty one means that there is no such server.
    std::string StaticHost;
    std::string ApiHost;
    std::string StatisticsHost;
    std::string WebHost;
    std::string CommunityUrl;

    std::string DevKey; // for the attribution service

    bool IsLogEnabled = true; // when off, only errors are logged
    bool ShowClasses = true;
    bool ShowTime = false;
};
BOOST_DESCRIBE_STRUCT(Settings, (),
                      (Version, AppId, StaticHost, ApiHost, StatisticsHost, WebHost, CommunityUrl, DevKey, IsLogEnabled,
                       ShowClasses, ShowTime))

} // namespace Ember

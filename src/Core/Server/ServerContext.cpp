/*
 * Builds addresses on the static host, placing each path under one of two project folders
 * according to whether the build is a release.
 */
#include "Core/Server/ServerContext.h"

#include "Core/Utils/VersionOrigin.h"
#include "Engine/Net/HttpMessages.h"

namespace Ember {

std::string ServerContext::ExpansionsPath() const {
    return StaticUrl("/expansions/Android");
}

std::string ServerContext::StaticUrl(const std::string& path) const {
    const char* project = Version.IsReleaseVersion() ? "/projects/emberhollow" : "/projects/emberhollow-test";
    return JoinUrl(Settings.StaticHost, project + path);
}

} // namespace Ember

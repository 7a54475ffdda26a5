#pragma once

#include "Engine/Data/Files.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

namespace Ember {

/// The file that a "file://" address names, its escapes undone.
inline std::filesystem::path PathOfFileUrl(std::string_view url) {
    constexpr std::string_view Scheme = "file://";
    if (!url.starts_with(Scheme))
        return {};
    std::string path;
    for (std::size_t at = Scheme.size(); at < url.size(); ++at) {
        if (url[at] == '%' && at + 2 < url.size()) {
            path += static_cast<char>(std::stoi(std::string(url.substr(at + 1, 2)), nullptr, 16));
            at += 2;
        } else {
            path += url[at];
        }
    }
    return path;
}

/// An address of one of the pages that came with the game, such as "ja/terms-of-service.html", which is there and
/// is written in that language.
MATCHER_P(IsShippedPage, page, "the address of the game's own " + std::string(page)) {
    const std::filesystem::path file = PathOfFileUrl(arg);
    const std::string name(page);
    const std::string language = name.substr(0, name.find('/'));
    return std::filesystem::is_regular_file(file) && file.generic_string().ends_with("/documents/" + name) &&
           ReadFile(file).find("<html lang=\"" + language + "\"") != std::string::npos;
}

} // namespace Ember

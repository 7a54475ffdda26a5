#include "Engine/Platform/DesktopFacilities.h"

#include "Engine/Net/HttpMessages.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

namespace Ember {
namespace {

constexpr std::string_view Opener = "xdg-open";

/// The folders in which `execlp` looks for a program, in its order: an empty entry is the working folder, and without
/// a `PATH` the system's default is searched.
std::string SearchPath() {
    if (const char* path = std::getenv("PATH"))
        return path;
    std::string fallback(confstr(_CS_PATH, nullptr, 0), '\0');
    if (!fallback.empty())
        fallback.resize(confstr(_CS_PATH, fallback.data(), fallback.size()) - 1);
    return fallback;
}

bool IsProgram(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && access(file.c_str(), X_OK) == 0;
}

} // namespace

void DesktopClipboard::SetText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

// The system's opener answers success once it has been started, whether or not it can run, so the program is looked
// for here first.
bool DesktopLinkOpener::HasOpener() const {
    const std::string path = SearchPath();
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(path.find(':', start), path.size());
        const std::string_view folder = std::string_view(path).substr(start, end - start);
        if (IsProgram(std::filesystem::path(folder.empty() ? "." : folder) / Opener))
            return true;
        if (end == path.size())
            return false;
        start = end + 1;
    }
}

bool DesktopLinkOpener::Open(const std::string& url) {
    // The system's opener gets the address as one argument, with no shell. It would also run a file or take an option,
    // so only web addresses reach it.
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return false;
    return HasOpener() && SDL_OpenURL(url.c_str()) == 0;
}

bool DesktopLinkOpener::OpenFile(const std::filesystem::path& page) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(page, error))
        return false;
    return HasOpener() && SDL_OpenURL(FileUrl(page).c_str()) == 0;
}

void DesktopScreenSleep::KeepAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace Ember

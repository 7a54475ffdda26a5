#include "Engine/Platform/DesktopFacilities.h"

#include "Engine/Net/HttpMessages.h"

#include <SDL.h>

namespace Ember {

void DesktopClipboard::SetText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

bool DesktopLinkOpener::Open(const std::string& url) {
    // The system's opener gets the address as one argument, with no shell. It would also run a file or take an option,
    // so only web addresses reach it.
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        return false;
    return SDL_OpenURL(url.c_str()) == 0;
}

bool DesktopLinkOpener::OpenFile(const std::filesystem::path& page) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(page, error))
        return false;
    return SDL_OpenURL(FileUrl(page).c_str()) == 0;
}

void DesktopScreenSleep::KeepAwake(bool awake) {
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

} // namespace Ember

#include "Engine/Platform/GameWindow.h"

#include "Engine/Base/Log.h"
#include "Engine/Base/ScopeExit.h"
#include "Engine/Platform/TiedChildren.h"
#include "Engine/Render/Bitmap.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <langinfo.h>
#include <link.h>
#include <locale.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace Ember {
namespace {

constexpr glm::ivec2 FallbackSize{540, 1200};
constexpr int TitleBarAllowance = 48;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("Cannot {}: {}", what, SDL_GetError()));
}

/// What a window may take of the display it opens on, leaving room for the title bar; none where that is not known.
std::optional<glm::ivec2> UsableArea() {
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) {
        return std::nullopt;
    }
    return glm::ivec2(display.w, display.h - TitleBarAllowance);
}

glm::ivec2 LargestPortraitSize(std::optional<glm::ivec2> area) {
    if (!area) {
        return FallbackSize;
    }
    const int unit = std::max(1, std::min(area->x / 9, area->y / 20));
    return {9 * unit, 20 * unit};
}

/// Whether the video driver that is running shows its windows to a person: not offscreen, as for tests.
bool IsSeenByAPerson() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

/// Whether SDL was told which video driver to use, by the program or by the environment.
bool IsDriverNamed() {
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return driver && *driver;
}

/// The displays that the environment names, as "DISPLAY=:0, WAYLAND_DISPLAY=wayland-0"; empty where it names none.
std::string NamedDisplays() {
    std::string named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        if (const char* display = std::getenv(variable); display && *display)
            named += fmt::format("{}{}={}", named.empty() ? "" : ", ", variable, display);
    }
    return named;
}

/// Whether SDL may find a display to show a window on. With no driver and no display named, its search can only end
/// on a driver that shows nothing, and on the way the system's libraries tell the terminal what they lack.
bool MayFindADisplay() {
    return IsDriverNamed() || !NamedDisplays().empty();
}

/// The video drivers of the displays that the environment names, in SDL's order, as its hint lists them: "x11,wayland".
std::string DriversOfNamedDisplays() {
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index) {
        const std::string_view driver = SDL_GetVideoDriver(index);
        const char* variable = driver == "x11" ? "DISPLAY" : driver == "wayland" ? "WAYLAND_DISPLAY" : nullptr;
        if (const char* display = variable ? std::getenv(variable) : nullptr; display && *display)
            drivers += fmt::format("{}{}", drivers.empty() ? "" : ",", driver);
    }
    return drivers;
}

/// Starts SDL's video. With no driver named, it looks only for the displays that the environment names: any other
/// driver would show nothing, or tell the terminal what it lacks before the game says that no display answered, as
/// the Wayland library does without a runtime folder.
bool StartVideo() {
    if (IsDriverNamed()) {
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }
    const std::string drivers = DriversOfNamedDisplays();
    if (drivers.empty()) {
        return false;
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    const bool isStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return isStarted;
}

/// Why no display answered: the displays that the environment names, or that it names none.
NoDisplay NoDisplayFound() {
    const std::string named = NamedDisplays();
    return NoDisplay(
        fmt::format("Cannot reach the display: there is no display to show the game on ({})",
                    named.empty() ? "neither DISPLAY nor WAYLAND_DISPLAY is set" : named + " does not answer"));
}

/// SDL would turn SIGINT and SIGTERM into an event that nobody reads before the frame loop runs, nor while a box
/// waits, so that they would end nothing.
void LeaveSignalsAlone() {
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
}

/// A window on a display that a person sees stays on it. An offscreen one is as large as it was asked to be.
glm::ivec2 PlacedSize(glm::ivec2 requested, std::optional<glm::ivec2> area) {
    if (!area || !IsSeenByAPerson()) {
        return requested;
    }
    const glm::ivec2 fitted = FitWindowSize(requested, *area);
    if (fitted != requested) {
        Log::Info("The window asked for, {}x{}, is larger than the display leaves room for ({}x{}): it opens at {}x{}",
                  requested.x, requested.y, area->x, area->y, fitted.x, fitted.y);
    }
    return fitted;
}

bool IsUtf8Locale(const char* name) {
    const locale_t locale = newlocale(LC_ALL_MASK, name, nullptr);
    if (!locale) {
        return false;
    }
    const bool isUtf8 = std::string_view(nl_langinfo_l(CODESET, locale)) == "UTF-8";
    freelocale(locale);
    return isUtf8;
}

/// SDL's X11 box draws its text in the locale that the environment names. One that the system lacks, or one that is
/// not UTF-8, draws nothing from the first letter beyond ASCII on, and so no Japanese at all.
std::vector<std::string> BoxEnvironment() {
    if (IsUtf8Locale("") || !IsUtf8Locale("C.UTF-8")) {
        return {};
    }
    return {"LC_ALL=C.UTF-8"};
}

/// A graphics driver never frees its static tables. Were it unloaded with the window, they would count as leaks.
[[maybe_unused]] void KeepLibrariesLoaded() {
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& library : libraries)
        dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

glm::ivec2 FitWindowSize(glm::ivec2 requested, glm::ivec2 area) {
    const glm::ivec2 wanted = glm::max(requested, 1);
    const glm::ivec2 room = glm::max(area, 1);
    if (wanted.x <= room.x && wanted.y <= room.y) {
        return requested;
    }
    // The side that overflows most takes the whole room, and the other keeps the shape, rounded down.
    const auto scaled = [](int side, int to, int from) {
        return static_cast<int>(std::max<std::int64_t>(1, std::int64_t{side} * to / from));
    };
    if (std::int64_t{wanted.x} * room.y >= std::int64_t{wanted.y} * room.x) {
        return {room.x, scaled(wanted.y, room.x, wanted.x)};
    }
    return {scaled(wanted.x, room.y, wanted.y), room.y};
}

Viewport Viewport::Within(glm::ivec2 windowSize) {
    const glm::ivec2 fitted(std::min(windowSize.x, (windowSize.y * 9 + 15) / 16),
                            std::min(windowSize.y, (windowSize.x * 21 + 8) / 9));
    const glm::ivec2 size = glm::max(fitted, 1);
    return {(windowSize - size) / 2, size};
}

struct GameWindow::Native {
    ~Native() {
        SDL_GL_DeleteContext(Context);
        if (Window) {
            SDL_DestroyWindow(Window);
        }
        if (HasVideo) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    bool HasVideo = false;
    bool IsShown = false;
    SDL_Window* Window = nullptr;
    SDL_GLContext Context = nullptr;
};

GameWindow::GameWindow(const GameWindowOptions& options) : _native(std::make_unique<Native>()) {
    if (options.IsOffscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    if (!MayFindADisplay()) {
        throw NoDisplayFound();
    }
    LeaveSignalsAlone();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    _native->HasVideo = StartVideo();
    if (!_native->HasVideo) {
        throw IsDriverNamed() ? NoDisplay(fmt::format("Cannot reach the display: {}", SDL_GetError()))
                              : NoDisplayFound();
    }

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the scene brings its own

    const std::optional<glm::ivec2> area = UsableArea();
    const glm::ivec2 size = options.Size ? PlacedSize(*options.Size, area) : LargestPortraitSize(area);
    _native->Window =
        SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (!_native->Window) {
        Fail("open a window");
    }
    _native->Context = SDL_GL_CreateContext(_native->Window);
    if (!_native->Context) {
        Fail("start OpenGL ES 3");
    }
    SDL_GL_SetSwapInterval(0); // the frame loop keeps the pace
#if __has_feature(address_sanitizer)
    KeepLibrariesLoaded();
#endif
}

GameWindow::~GameWindow() = default;

bool GameWindow::Alert(const std::string& title, const std::string& text) {
    if (!MayFindADisplay()) {
        return false;
    }
    LeaveSignalsAlone();
    if (!StartVideo()) {
        return false;
    }
    const ScopeExit quit([] { SDL_QuitSubSystem(SDL_INIT_VIDEO); });
    if (!IsSeenByAPerson()) {
        return false;
    }
    // On X11 the box is drawn by a child that SDL forks and waits for. It goes with us, however we end.
    const TiedChildren box(BoxEnvironment());
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

glm::ivec2 GameWindow::Size() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_native->Window, &size.x, &size.y);
    return size;
}

Vec2 GameWindow::ToScreen(Vec2 share) const {
    return Vec2(share.x, 1.0f - share.y) * Vec2(Size()) - Vec2(View().Origin);
}

Vec2 GameWindow::LogicalSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_native->Window, &size.x, &size.y);
    return size;
}

void GameWindow::SetIcon(const Bitmap& icon) {
    std::vector<Bitmap::Pixel> pixels = icon.Pixels;
    if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Width, icon.Height, 32,
                                                                  icon.Width * 4, SDL_PIXELFORMAT_RGBA32)) {
        SDL_SetWindowIcon(_native->Window, surface);
        SDL_FreeSurface(surface);
    }
}

void GameWindow::Swap() {
    if (!std::exchange(_native->IsShown, true)) {
        SDL_ShowWindow(_native->Window);
    }
    SDL_GL_SwapWindow(_native->Window);
}

} // namespace Ember

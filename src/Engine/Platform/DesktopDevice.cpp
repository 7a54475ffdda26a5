/*
 * Answers questions about the machine from SDL, OpenGL, the environment and the `/proc` and `/sys`
 * files. Nothing is cached: each call reads the current state. A source that is missing or not yet
 * initialised gives a neutral value, such as an empty text, zero or "Unknown", instead of an
 * error.
 */
#include "Engine/Platform/DesktopDevice.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <utility>

namespace Ember {
namespace {

constexpr std::pair<std::string_view, std::string_view> LanguageNames[] = {
    {"C", "English"},  {"POSIX", "English"}, {"ar", "Arabic"},    {"cs", "Czech"},      {"da", "Danish"},
    {"de", "German"},  {"el", "Greek"},      {"en", "English"},   {"es", "Spanish"},    {"fi", "Finnish"},
    {"fr", "French"},  {"he", "Hebrew"},     {"hi", "Hindi"},     {"hu", "Hungarian"},  {"id", "Indonesian"},
    {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},    {"nb", "Norwegian"},  {"nl", "Dutch"},
    {"pl", "Polish"},  {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sv", "Swedish"},
    {"th", "Thai"},    {"tr", "Turkish"},    {"uk", "Ukrainian"}, {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

/// The value of the first "key : value" line with that key; empty when there is none.
std::string ReadField(const char* file, std::string_view key) {
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        const std::size_t colon = line.find(':');
        // The key is matched as a prefix, because `/proc/cpuinfo` pads it with tabs before the
        // colon. `min` covers a line with nothing after the colon, where the search gives `npos`
        // and `substr` would throw.
        if (line.starts_with(key) && colon != std::string::npos)
            return line.substr(std::min(line.find_first_not_of(" \t", colon + 1), line.size()));
    }
    return {};
}

std::string ReadModel() {
    std::string model;
    // A file that cannot be opened leaves the model empty, which gives "PC".
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? "PC" : model;
}

const char* NameOf(SDL_PowerState state) {
    switch (state) {
    case SDL_POWERSTATE_ON_BATTERY:
        return "Discharging";
    case SDL_POWERSTATE_CHARGING:
        return "Charging";
    case SDL_POWERSTATE_CHARGED:
        return "Full";
    // Also taken when the machine has no battery.
    default:
        return "Unknown";
    }
}

std::string GraphicsText(GLenum name) {
    const GLubyte* text = glGetString(name);
    // `glGetString` returns null on an error, which a `std::string` must not be built from.
    return text ? reinterpret_cast<const char*>(text) : "";
}

int GraphicsNumber(GLenum name) {
    // Keeps its zero when the driver does not know the name, since a failed query writes nothing.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

} // namespace

std::string LanguageOfLocale(std::string_view locale) {
    // "pt_BR.UTF-8" is cut at the "_" to "pt", and "C.UTF-8" at the dot to "C". Without a
    // separator the whole text is the code, which must match an entry exactly.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    for (const auto& [known, name] : LanguageNames)
        if (known == code)
            return std::string(name);
    return "Unknown";
}

DeviceFacts DesktopDevice::Facts() const {
    utsname system{};
    uname(&system);
    // SDL leaves or sets -1 when it cannot tell the charge, and that becomes a level of -1; 85
    // percent becomes 0.85.
    int batteryPercent = -1;
    const SDL_PowerState power = SDL_GetPowerInfo(nullptr, &batteryPercent);
    SDL_DisplayMode display{};
    // Without the video subsystem the mode stays zeroed, and so do the width and height.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_GetCurrentDisplayMode(0, &display);

    return {
        .Model = ReadModel(),
        .Name = system.nodename,
        .Type = "Desktop",
        .OperatingSystem = std::string(system.sysname) + " " + system.release + " " + system.machine,
        .OperatingSystemFamily = system.sysname,
        .Processor = ReadField("/proc/cpuinfo", "model name"),
        .ProcessorCount = SDL_GetCPUCount(),
        .ProcessorMegahertz = std::atoi(ReadField("/proc/cpuinfo", "cpu MHz").c_str()),
        .MemoryMegabytes = SDL_GetSystemRAM(),
        .BatteryLevel = batteryPercent < 0 ? -1.0f : static_cast<float>(batteryPercent) / 100,
        .BatteryStatus = NameOf(power),
        .ScreenWidth = display.w,
        .ScreenHeight = display.h,
        .HasAudio = SDL_WasInit(SDL_INIT_AUDIO) != 0,
    };
}

GraphicsFacts DesktopDevice::Graphics() const {
    // The GL calls below need a context that is current on the calling thread.
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_GL_GetCurrentContext())
        return {};
    return {
        .Interface = "OpenGLES3",
        .Name = GraphicsText(GL_RENDERER),
        .Vendor = GraphicsText(GL_VENDOR),
        .Version = GraphicsText(GL_VERSION),
        .ApiLevel = GraphicsNumber(GL_MAJOR_VERSION) * 10 + GraphicsNumber(GL_MINOR_VERSION),
        .MaxTextureSize = GraphicsNumber(GL_MAX_TEXTURE_SIZE),
        .MaxCubemapSize = GraphicsNumber(GL_MAX_CUBE_MAP_TEXTURE_SIZE),
        .RenderTargetCount = GraphicsNumber(GL_MAX_DRAW_BUFFERS),
        .UniformBufferAlignment = GraphicsNumber(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT),
    };
}

std::string DesktopDevice::SystemLanguage() const {
    // The order in which the system itself ranks these variables for messages. The first one that
    // is set and not empty decides, even when its language turns out "Unknown"; with none set, "C"
    // gives English.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* locale = std::getenv(variable); locale && *locale)
            return LanguageOfLocale(locale);
    return LanguageOfLocale("C");
}

std::int64_t DesktopDevice::FreeMemoryMegabytes() const {
    // The kernel counts in kB: "16384000 kB" is read up to the space and gives 16000. A missing
    // field gives 0.
    return std::atoll(ReadField("/proc/meminfo", "MemAvailable").c_str()) / 1024;
}

std::int64_t DesktopDevice::FreeDiskMegabytes() const {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(_playerFolder, error);
    // `available` is what an unprivileged process may use, which can be less than all free space;
    // the shift by 20 turns bytes into megabytes.
    return error ? 0 : static_cast<std::int64_t>(space.available >> 20);
}

bool DesktopDevice::IsNetworkReachable() const {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return true; // cannot tell: let a request find out
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next)
        reachable |= (entry->ifa_flags & IFF_RUNNING) && !(entry->ifa_flags & IFF_LOOPBACK);
    freeifaddrs(interfaces);
    return reachable;
}

} // namespace Ember

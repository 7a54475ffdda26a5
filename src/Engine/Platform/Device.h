#pragma once

#include <cstdint>
#include <string>

namespace Ember {

struct DeviceFacts {
    std::string Model;
    std::string Name;
    std::string Type; // "Desktop" or "Handheld"
    std::string OperatingSystem;
    std::string OperatingSystemFamily;
    std::string Processor;
    int ProcessorCount = 0;
    int ProcessorMegahertz = 0;
    int MemoryMegabytes = 0;
    float BatteryLevel = -1;               // 0 to 1; -1 without a battery
    std::string BatteryStatus = "Unknown"; // or "Charging", "Discharging", "Full"
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    bool HasAudio = false;
};

struct GraphicsFacts {
    std::string Interface = "Null"; // "OpenGLES3" while the game draws
    std::string Name;
    std::string Vendor;
    std::string Version;
    int ApiLevel = 0; // major * 10 + minor; 0 while nothing draws
    int MaxTextureSize = 0;
    int MaxCubemapSize = 0;
    int RenderTargetCount = 0;
    int UniformBufferAlignment = 0;
};

/// What the game may ask about the machine it runs on. Main thread only.
class IDevice {
public:
    virtual ~IDevice() = default;

    virtual DeviceFacts Facts() const = 0;
    virtual GraphicsFacts Graphics() const = 0;
    /// The English name of the player's language, such as "Japanese"; "Unknown" for one we have no name for.
    virtual std::string SystemLanguage() const = 0;
    virtual std::int64_t FreeMemoryMegabytes() const = 0;
    /// On the disk that holds the player's folder.
    virtual std::int64_t FreeDiskMegabytes() const = 0;
    /// Whether any network is connected. Says nothing about our servers.
    virtual bool IsNetworkReachable() const = 0;
};

} // namespace Ember

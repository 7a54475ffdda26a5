#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace Ember {

class IClipboard {
public:
    virtual ~IClipboard() = default;

    virtual void SetText(const std::string& text) = 0;
};

class ILinkOpener {
public:
    virtual ~ILinkOpener() = default;

    /// Whether the system has a program that shows pages. Without one, nothing opens.
    virtual bool HasOpener() const = 0;
    /// Shows a web page in the player's browser. False when the address is not http(s) or nothing could open it.
    virtual bool Open(const std::string& url) = 0;
    /// Shows a page that came with the game, by its "file://" address. False when it is not a file or nothing could
    /// open it.
    virtual bool OpenFile(const std::filesystem::path& page) = 0;
};

class IVibrator {
public:
    virtual ~IVibrator() = default;

    virtual bool HasVibrator() const = 0;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
    /// Pauses and pulses in turn, in ms. Goes on from index `repeat` until cancelled; -1 plays it once.
    virtual void VibratePattern(std::span<const std::int64_t> pattern, int repeat) = 0;
    /// One of the system's ready-made effects, by the system's own number.
    virtual void VibratePredefined(int effect) = 0;
    virtual void Cancel() = 0;
};

class IScreenSleep {
public:
    virtual ~IScreenSleep() = default;

    /// True keeps the screen lit; false hands it back to the system's setting.
    virtual void KeepAwake(bool awake) = 0;
};

} // namespace Ember

#pragma once

#include "Engine/Platform/Facilities.h"

namespace Ember {

class DesktopClipboard final : public IClipboard {
public:
    void SetText(const std::string& text) override;
};

/// Hands pages to the desktop's opener, `xdg-open`, found on `PATH` as it is run.
class DesktopLinkOpener final : public ILinkOpener {
public:
    bool HasOpener() const override;
    bool Open(const std::string& url) override;
    bool OpenFile(const std::filesystem::path& page) override;
};

/// A desktop has nothing to shake.
class DesktopVibrator final : public IVibrator {
public:
    bool HasVibrator() const override { return false; }
    void Vibrate(std::int64_t) override {}
    void VibratePattern(std::span<const std::int64_t>, int) override {}
    void VibratePredefined(int) override {}
    void Cancel() override {}
};

class DesktopScreenSleep final : public IScreenSleep {
public:
    void KeepAwake(bool awake) override;
};

} // namespace Ember

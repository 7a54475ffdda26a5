#pragma once

#include "Engine/Platform/Device.h"

#include <filesystem>
#include <string_view>

namespace Ember {

class DesktopDevice final : public IDevice {
public:
    explicit DesktopDevice(std::filesystem::path playerFolder) : _playerFolder(std::move(playerFolder)) {}

    DeviceFacts Facts() const override;
    GraphicsFacts Graphics() const override;
    std::string SystemLanguage() const override;
    std::int64_t FreeMemoryMegabytes() const override;
    std::int64_t FreeDiskMegabytes() const override;
    bool IsNetworkReachable() const override;

private:
    std::filesystem::path _playerFolder;
};

/// The English name of the language of a locale such as "ja_JP.UTF-8".
std::string LanguageOfLocale(std::string_view locale);

} // namespace Ember

#pragma once

#include "Engine/Base/Guid.h"

#include <filesystem>

namespace Ember {

/// An empty folder that is deleted with its contents when the test ends.
class TempFolder {
public:
    TempFolder() { std::filesystem::create_directories(_path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path = std::filesystem::temp_directory_path() / ("emberhollow-" + Guid::New().ToString());
};

} // namespace Ember

#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace Ember {

/// An empty folder that is deleted with its contents when the test ends. The system picks its name, so no two
/// folders, not even those of a forked copy of this process, can be one.
class TempFolder {
public:
    TempFolder() : _path(Make()) {}
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    static std::filesystem::path Make() {
        std::string name = (std::filesystem::temp_directory_path() / "emberhollow-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), name);
        return name;
    }

    std::filesystem::path _path;
};

} // namespace Ember

#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace Ember {

/// The installed patch of one app version on the disk. Whenever the process dies, the folder holds either all of the
/// old patch or all of the new one.
class SoftUpdateFolder {
public:
    SoftUpdateFolder(const std::filesystem::path& persistentData, int appVersion);

    const std::filesystem::path& Path() const { return _folder; }

    /// Cleans up after an installation that was cut short.
    void Recover() const;
    bool HasPatch(int version) const;
    /// Replaces the installed patch. Throws, having changed nothing, for an archive that is damaged or not flat.
    void Install(int version, std::string_view archive) const;
    /// Adds the patch's files by their names without extension. What was added before a failure stays.
    void Index(std::map<std::string, std::filesystem::path>& files) const;
    /// Deletes the patches of every app version, as far as it can.
    void DeleteAllVersions() const;

private:
    std::filesystem::path _folder;
    std::filesystem::path _incoming;
    std::filesystem::path _outgoing;
};

} // namespace Ember

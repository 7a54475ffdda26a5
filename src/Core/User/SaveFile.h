#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace Ember {

class UserData;

/// The player's "state.json". Whatever happens to the process or the disk, it holds a whole save, old or new.
/// Use it from one thread at a time.
class SaveFile {
public:
    explicit SaveFile(const std::filesystem::path& folder);

    const std::filesystem::path& Path() const { return _path; }

    /// Null when there is no save, or an unreadable one. That is logged and moved aside, at the latest before the next
    /// write, to be rescued by hand; with it goes the last rehearsal of a save, if that loads.
    std::unique_ptr<UserData> Read();
    /// Rehearses the write on "temp.json", and replaces the save only if that reads back the same. Throws on failure.
    void Write(std::string_view text);
    /// Deletes every file of the folder. One that cannot be deleted is logged and left.
    void ClearFolder();

private:
    void MoveUnreadableAside();

    std::filesystem::path _path;
    std::filesystem::path _tempPath;
    bool _holdsUnreadable = false;
};

} // namespace Ember

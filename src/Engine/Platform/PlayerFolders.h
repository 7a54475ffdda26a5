#pragma once

#include <filesystem>
#include <stdexcept>

namespace Ember {

/// Where everything that belongs to the player is kept.
struct PlayerFolders {
    std::filesystem::path Root;

    /// `$XDG_DATA_HOME/emberhollow`, else `~/.local/share/emberhollow`. Throws when neither is known.
    static std::filesystem::path DefaultRoot();

    /// The save folder.
    std::filesystem::path Files() const { return Root / "files"; }
    /// Downloads: language tables, soft updates and content packs.
    std::filesystem::path PersistentData() const { return Root / "data"; }
    std::filesystem::path StatisticsDatabase() const { return Root / "database.bytes"; }
    std::filesystem::path PreferencesFile() const { return Root / "preferences.json"; }
    std::filesystem::path LogFile() const { return Root / "game.log"; }

    /// Makes the folders that are missing. Throws when it cannot.
    void Create() const;
};

/// The folder is held by another copy of the game.
class FolderInUse : public std::runtime_error {
public:
    explicit FolderInUse(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
};

/// Keeps a second copy of the game off a folder. The system frees the lock when the process ends, however it ends.
class FolderLock {
public:
    /// Throws when the folder cannot be opened, and `FolderInUse` when it is held by somebody else.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _descriptor;
};

} // namespace Ember

#include "Engine/Platform/PlayerFolders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace Ember {

std::filesystem::path PlayerFolders::DefaultRoot() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "emberhollow";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/emberhollow";
    throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set: name the player's folder with --data-dir");
}

void PlayerFolders::Create() const {
    std::filesystem::create_directories(Files());
    std::filesystem::create_directories(PersistentData());
}

FolderInUse::FolderInUse(std::filesystem::path folder)
    : std::runtime_error("another copy of the game is using " + folder.string()), _folder(std::move(folder)) {}

// Closed on exec, so that a browser opened from the game does not go on holding the folder.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : _descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (_descriptor < 0)
        throw std::system_error(errno, std::generic_category(), "cannot open " + folder.string());
    // A file system that has no locks is no reason to keep the player out.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw FolderInUse(folder);
    }
}

FolderLock::~FolderLock() {
    close(_descriptor);
}

} // namespace Ember

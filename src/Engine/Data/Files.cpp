/*
 * Wraps a POSIX descriptor in a class that closes it on every way out, and builds whole-file
 * reading, writing, replacing and renaming on it. Interrupted reads and writes are tried again,
 * and other failures become exceptions.
 */
#include "Engine/Data/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace Ember {
namespace fs = std::filesystem;
namespace {

class OpenFile {
public:
    // _path is declared before _descriptor and so is set first, which lets Fail name it. When this
    // throws, the destructor does not run and no bad descriptor is closed.
    OpenFile(const fs::path& path, int flags) : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (_descriptor < 0)
            Fail("open");
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(_descriptor); }

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 16384> block{};
        // Zero is the end of the file and stops the loop; -1 counts as true and reaches the errno
        // check.
        while (const ssize_t count = read(_descriptor, block.data(), block.size())) {
            if (count > 0)
                bytes.append(block.data(), static_cast<std::size_t>(count));
            else if (errno != EINTR)
                Fail("read");
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            // A write may take only part: if 10 bytes are left and 4 are taken, the next round
            // offers the other 6.
            const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                Fail("write");
        }
    }

    void Sync() const {
        // EINVAL: this file system has nothing to flush for such a file, as some say of folders.
        if (fsync(_descriptor) != 0 && errno != EINVAL)
            Fail("flush");
    }

private:
    [[noreturn]] void Fail(const char* verb) const {
        // Taken first, because building the message may change errno.
        const int code = errno;
        throw std::system_error(code, std::generic_category(), std::string("Cannot ") + verb + " " + _path.string());
    }

    fs::path _path;
    int _descriptor;
};

constexpr int Rewrite = O_WRONLY | O_CREAT | O_TRUNC;

} // namespace

std::string ReadFile(const fs::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::string ReadTextFile(const fs::path& path) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::string text = ReadFile(path);
    if (text.starts_with(ByteOrderMark))
        text.erase(0, ByteOrderMark.size());
    return text;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    OpenFile(path, Rewrite).WriteAll(bytes);
}

void ReplaceFile(const fs::path& path, std::string_view bytes) {
    // In the same folder, so that the rename does not cross file systems.
    const fs::path sibling = path.string() + ".new";
    try {
        const OpenFile file(sibling, Rewrite);
        file.WriteAll(bytes);
        // Must come before the rename, or a power cut could leave the new name on bytes that never
        // reached the disk.
        file.Sync();
        fs::rename(sibling, path);
    } catch (const std::system_error&) {
        unlink(sibling.c_str());
        throw;
    }
    // The rename itself lasts through a power cut only once the folder is flushed.
    OpenFile(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

fs::path MoveAside(const fs::path& path, std::string_view tag) {
    const std::string base = path.string().append(".").append(tag);
    fs::path target = base;
    // symlink_status does not follow links, so a dangling link also counts as a taken name.
    for (int number = 2; fs::exists(fs::symlink_status(target)); ++number)
        target = base + std::to_string(number);
    fs::rename(path, target);
    return target;
}

} // namespace Ember

#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>

namespace Ember {

/// A named pipe that nobody reads, once full: a writer to it waits as on a network folder that hangs.
class StalledReader {
public:
    explicit StalledReader(const std::filesystem::path& path) : _path(path) {
        if (mkfifo(path.c_str(), 0600) != 0 || (_descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK)) < 0)
            throw std::system_error(errno, std::generic_category(), path.string());
    }
    ~StalledReader() { close(_descriptor); }

    /// Fills the pipe with lines of its own, so that the next write finds it full.
    void Fill() const {
        const int writing = open(_path.c_str(), O_WRONLY | O_NONBLOCK);
        const std::string block = std::string(4095, '~') + "\n";
        while (write(writing, block.data(), block.size()) > 0) {
        }
        close(writing);
    }

    /// Reads on a thread of its own until the last writer has closed the pipe.
    std::jthread ReadToTheEnd(std::string& text) const {
        fcntl(_descriptor, F_SETFL, 0);
        return std::jthread([this, &text] {
            std::array<char, 65536> block{};
            for (ssize_t count = 0; (count = read(_descriptor, block.data(), block.size())) > 0;)
                text.append(block.data(), static_cast<std::size_t>(count));
        });
    }

private:
    std::filesystem::path _path;
    int _descriptor = -1;
};

} // namespace Ember

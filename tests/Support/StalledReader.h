#pragma once

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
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

    bool IsFull() const {
        int waiting = 0;
        return ioctl(_descriptor, FIONREAD, &waiting) == 0 && waiting >= fcntl(_descriptor, F_GETPIPE_SZ);
    }

    /// Fills the pipe with lines of its own, so that the next write finds it full.
    void Fill() const {
        const int writing = open(_path.c_str(), O_WRONLY | O_NONBLOCK);
        const std::string block = std::string(4095, '~') + "\n";
        while (write(writing, block.data(), block.size()) > 0) {
        }
        close(writing);
    }

    /// As a regular file on a network folder that stops answering: the system holds up every write to the pipe from
    /// this process until the pipe is read, however it was opened.
    void HoldUpWrites() const {
        const std::filesystem::path pipe = std::filesystem::canonical(_path);
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
            std::error_code error;
            const std::filesystem::path target = std::filesystem::read_symlink(entry.path(), error);
            const int descriptor = std::stoi(entry.path().filename().string());
            const int flags = fcntl(descriptor, F_GETFL);
            if (!error && target == pipe && flags >= 0 && (flags & O_ACCMODE) == O_WRONLY)
                fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
        }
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

    /// Once writes are held up: a disk that takes a write every `period`. A thread of its own reads what the pipe
    /// holds that often into `text`, then fills the pipe again, so that the next write waits for the next read, and
    /// counts that round in `answered`. Once stopped, it reads to the end.
    std::jthread AnswerEvery(std::chrono::milliseconds period, std::string& text, std::atomic<int>& answered) const {
        fcntl(_descriptor, F_SETFL, O_NONBLOCK);
        return std::jthread([this, period, &text, &answered](const std::stop_token& stop) {
            std::array<char, 65536> block{};
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(period);
                for (ssize_t count = 0; (count = read(_descriptor, block.data(), block.size())) > 0;)
                    text.append(block.data(), static_cast<std::size_t>(count));
                // The write that waited takes its room first.
                std::this_thread::sleep_for(std::chrono::milliseconds{20});
                Fill();
                ++answered;
            }
            fcntl(_descriptor, F_SETFL, 0);
            for (ssize_t count = 0; (count = read(_descriptor, block.data(), block.size())) > 0;)
                text.append(block.data(), static_cast<std::size_t>(count));
        });
    }

private:
    std::filesystem::path _path;
    int _descriptor = -1;
};

} // namespace Ember

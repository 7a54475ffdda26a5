#pragma once

#include "Engine/Base/LogKeeperProtocol.h"
#include "Engine/Data/Files.h"
#include "Support/EngineWait.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace Ember {

/// A log line's stamp, as a pattern: the local time to the millisecond, and a space.
inline constexpr const char* StampPattern = "[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} ";

/// The first line of every file that a game's keeper writes, as a pattern.
inline const std::string PipeLinePattern =
    std::string(StampPattern) + "Info: The log's lines go to its keeper through a pipe of [0-9]+ bytes\n";

/// The line that a signal that ended the game leaves, as a pattern: "SIGQUIT", "Quit".
inline std::string SignalLinePattern(std::string_view name, std::string_view description) {
    return fmt::format("{}Error: The game ends on signal {} \\({}\\)\n", StampPattern, name, description);
}

/// The keeper's note that lines are missing, as a pattern that catches their count.
inline const std::string MissingLinesPattern =
    std::string(StampPattern) + "Warning: ([0-9]+) lines are missing here: the log file could not take them";

/// The keepers that write `file`, wherever they were started from, found by the path on their command line: a game
/// that has ended leaves its keeper to finish, and a test reads the file once the keeper has.
inline std::vector<pid_t> LogKeepersOf(const std::filesystem::path& file) {
    const std::string wanted = std::filesystem::absolute(file).lexically_normal().string();
    std::vector<pid_t> keepers;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // Read as the system gives it: a process that ends meanwhile leaves an error, not an exception.
        std::string command;
        const int line = open((entry.path() / "cmdline").c_str(), O_RDONLY | O_CLOEXEC);
        std::array<char, 4096> block{};
        for (ssize_t count = 0; line >= 0 && (count = read(line, block.data(), block.size())) > 0;)
            command.append(block.data(), static_cast<std::size_t>(count));
        if (line >= 0)
            close(line);
        // ember-logkeeper VERSION PATH LARGEST, each ended by a zero
        std::vector<std::string> arguments;
        for (std::size_t at = 0; at < command.size(); at = command.find('\0', at) + 1)
            arguments.emplace_back(command.c_str() + at);
        if (arguments.size() == 4 && arguments[0] == LogKeeperProtocol::ProgramName &&
            std::filesystem::path(arguments[2]).lexically_normal().string() == wanted)
            keepers.push_back(std::stoi(name));
    }
    return keepers;
}

/// Waits until every keeper of `file` has ended; false if one is still at work after `time`.
inline bool AwaitLogKeepers(const std::filesystem::path& file,
                            std::chrono::milliseconds time = std::chrono::milliseconds(30'000)) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + time;
    for (const pid_t keeper : LogKeepersOf(file)) {
        const int ended = static_cast<int>(syscall(SYS_pidfd_open, keeper, 0));
        if (ended < 0)
            continue; // gone already
        pollfd waiting{.fd = ended, .events = POLLIN, .revents = 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        const int ready = poll(&waiting, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0)));
        close(ended);
        if (ready == 0)
            return false;
    }
    return true;
}

/// The file once its keepers have finished it, or after a long wait for them; empty where there is none.
inline std::string KeptLogFile(const std::filesystem::path& file) {
    AwaitLogKeepers(file);
    return std::filesystem::exists(file) ? ReadFile(file) : "";
}

/// How many times `part` is in the text, counted without overlap.
inline int CountOf(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

/// Whether every line of the text is whole and stamped, as the log's lines are.
inline bool IsInWholeLines(const std::string& text) {
    std::istringstream lines(text);
    const std::regex stamped(std::string(StampPattern) + "[A-Z][a-z]+: .*");
    for (std::string line; std::getline(lines, line);) {
        if (!std::regex_match(line, stamped))
            return false;
    }
    return text.empty() || text.back() == '\n';
}

/// Whether the file holds `text` within a generous while, as its keeper writes it while the game plays.
inline bool LogReaches(const std::filesystem::path& file, std::string_view text) {
    return Within(std::chrono::seconds(120),
                  [&] { return std::filesystem::exists(file) && ReadFile(file).find(text) != std::string::npos; });
}

/// The process that a pidfd stands for, as a session's `Keeper()`; 0 where there is none.
inline pid_t ProcessOf(int pidfd) {
    std::ifstream info("/proc/self/fdinfo/" + std::to_string(pidfd));
    for (std::string line; std::getline(info, line);) {
        if (line.starts_with("Pid:"))
            return std::stoi(line.substr(4));
    }
    return 0;
}

/// Waits until a keeper whose pidfd is given has ended; false if it is still at work after `time`.
inline bool AwaitLogKeeper(int pidfd, std::chrono::milliseconds time = std::chrono::milliseconds(30'000)) {
    pollfd waiting{.fd = pidfd, .events = POLLIN, .revents = 0};
    return poll(&waiting, 1, static_cast<int>(time.count())) > 0;
}

} // namespace Ember

#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace Ember {

/// Whether the signal is in the mask that a line of a process's or a thread's status file shows, as "SigBlk:" for
/// those held back, or "ShdPnd:" for those sent to the process and not yet taken. False once the file is gone.
inline bool IsInMask(const std::filesystem::path& status, std::string_view field, int signal) {
    std::ifstream file(status);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(field))
            return (std::stoull(line.substr(field.size()), nullptr, 16) >> (signal - 1) & 1) != 0;
    }
    return false;
}

} // namespace Ember

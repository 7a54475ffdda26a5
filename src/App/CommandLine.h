#pragma once

#include "Engine/Base/Math.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace Ember {

/// What the command line asks for. Whatever it leaves out is empty.
struct CommandLine {
    std::filesystem::path DataFolder;
    std::filesystem::path ContentFolder;
    std::filesystem::path SettingsFile;
    std::optional<glm::ivec2> WindowSize;
    std::optional<std::uint64_t> Seed;
    bool ShowVersion = false;
    /// The text to print instead of playing, after "--help".
    std::string Help;

    /// The first argument is the program's name. Throws, with one line for the player, at a bad option.
    static CommandLine Parse(std::span<const char* const> arguments);
};

} // namespace Ember

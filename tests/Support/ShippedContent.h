#pragma once

#include "Core/Model/LevelConfig.h"
#include "Core/Model/SystemModel.h"

#include <filesystem>

namespace Ember {

/// The configuration and the levels of a content folder, read without starting the game.
struct ShippedContent {
    static constexpr int LevelCount = 10;

    /// Throws when a file is missing or bad.
    explicit ShippedContent(std::filesystem::path folder);

    /// The text of a file of "configs".
    std::string ReadConfig(std::string_view name) const;

    std::filesystem::path Folder;
    SystemModel Model;
    std::vector<LevelConfig> Levels;
};

} // namespace Ember

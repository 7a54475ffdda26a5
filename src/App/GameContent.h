#pragma once

#include "Core/Flow/Settings.h"
#include "Engine/Assets/AssetCatalog.h"

namespace Ember {

/// A content folder that has been found usable, with the settings to run it on.
struct GameContent {
    std::filesystem::path Folder;
    AssetCatalog Catalog;
    Ember::Settings Settings;

    /// The folder that was built or installed with this program, whatever the working directory.
    static std::filesystem::path BuiltFolder();

    /// Lays `settingsFile`, if one is given, over the folder's own settings. Throws, with one line for the player,
    /// when either cannot be read.
    static GameContent Open(const std::filesystem::path& folder, const std::filesystem::path& settingsFile = {});
};

} // namespace Ember

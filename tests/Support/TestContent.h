#pragma once

#include "Engine/Data/JsonValue.h"

#include <filesystem>
#include <functional>

namespace Ember {

/// A content folder that a test may change. It is the built one until the first change, and from then on a folder of
/// links to it. Paths are those inside it, such as "configs/units.json".
class TestContent {
public:
    /// `scratch` is made when it is needed.
    explicit TestContent(std::filesystem::path scratch);

    const std::filesystem::path& Folder() const { return _folder; }
    std::string Read(const std::string& path) const;

    /// Replaces a file, or adds a text asset to the group that is named like its folder.
    void Write(const std::string& path, std::string_view text);
    /// Takes an asset out of the game altogether.
    void Remove(const std::string& path);
    /// Deletes an asset's file, which the catalog goes on listing.
    void Lose(const std::string& path);

private:
    void MakeOwnCopy();
    void EditCatalog(const std::function<void(JsonValue::Array& assets)>& edit);

    std::filesystem::path _scratch;
    std::filesystem::path _folder;
};

} // namespace Ember

/*
 * Reads go to whichever folder is current: the built one at first, the scratch one after the first
 * change. Every change calls MakeOwnCopy before it touches a file, and catalog edits go through
 * Write like any other.
 */
#include "Support/TestContent.h"

#include "App/GameContent.h"
#include "Engine/Data/Files.h"

namespace Ember {

namespace fs = std::filesystem;

TestContent::TestContent(fs::path scratch) : _scratch(std::move(scratch)), _folder(GameContent::BuiltFolder()) {}

std::string TestContent::Read(const std::string& path) const {
    return ReadFile(_folder / path);
}

void TestContent::Write(const std::string& path, std::string_view text) {
    MakeOwnCopy();
    // Remove tells whether there was something to delete, which decides if the catalog needs a new
    // entry.
    const bool isNew = !fs::remove(_folder / path); // the link goes first, or the built file would be written
    WriteFile(_folder / path, text);
    if (!isNew)
        return;
    // For "configs/units.json" the address is "units" and the label "configs".
    EditCatalog([&path](JsonValue::Array& assets) {
        assets.push_back(JsonValue::Object{{"Address", fs::path(path).stem().string()},
                                           {"Type", "text"},
                                           {"Labels", JsonValue::Array{fs::path(path).parent_path().string()}},
                                           {"Path", path}});
    });
}

void TestContent::Remove(const std::string& path) {
    // Goes first, so a path without a file throws before the catalog is edited.
    Lose(path);
    EditCatalog([&path](JsonValue::Array& assets) {
        std::erase_if(assets, [&path](const JsonValue& asset) { return asset.At("Path").AsString() == path; });
    });
}

void TestContent::Lose(const std::string& path) {
    MakeOwnCopy();
    if (!fs::remove(_folder / path))
        throw std::invalid_argument("The content has no " + path);
}

void TestContent::MakeOwnCopy() {
    if (_folder == _scratch)
        return;
    fs::create_directories(_scratch);
    // A folder is visited before what is in it, so it exists when its links are made.
    for (const auto& entry : fs::recursive_directory_iterator(_folder)) {
        const fs::path copy = _scratch / entry.path().lexically_relative(_folder);
        if (entry.is_directory())
            fs::create_directory(copy);
        else
            fs::create_symlink(entry.path(), copy);
    }
    _folder = _scratch;
}

void TestContent::EditCatalog(const std::function<void(JsonValue::Array&)>& edit) {
    const std::string name(AssetCatalog::FileName);
    JsonValue catalog = JsonValue::Parse(Read(name));
    JsonValue::Array assets = catalog.At("Assets").AsArray();
    edit(assets);
    catalog.Set("Assets", std::move(assets));
    // The catalog already exists, so this Write returns before it would edit the catalog again.
    Write(name, catalog.Dump());
}

} // namespace Ember

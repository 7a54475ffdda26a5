#include "Core/User/SaveFile.h"

#include "Core/User/UserData.h"
#include "Engine/Base/Log.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Hash.h"

namespace Ember {
namespace fs = std::filesystem;
namespace {

/// Whether the file holds a save that would load. Why one does not is logged.
bool HoldsWholeSave(const fs::path& file) {
    try {
        return ParseUserData(ReadTextFile(file), file.filename().string()) != nullptr;
    } catch (const std::exception& error) {
        Log::Warning("There is no whole copy of the save to keep: {} does not load either ({})", file.string(),
                     error.what());
        return false;
    }
}

} // namespace

SaveFile::SaveFile(const fs::path& folder) : _path(folder / "state.json"), _tempPath(folder / "temp.json") {}

std::unique_ptr<UserData> SaveFile::Read() {
    std::string text;
    try {
        if (!fs::exists(_path))
            return nullptr;
        text = ReadTextFile(_path);
        return ParseUserData(text, _path.filename().string());
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
        Log::Error("{}", _path.string());
        Log::Error("{}", text);
    }
    _holdsUnreadable = true;
    Log::Guard([this] { MoveUnreadableAside(); });
    return nullptr;
}

void SaveFile::Write(std::string_view text) {
    MoveUnreadableAside();
    WriteFile(_tempPath, text);
    const std::string written = ReadFile(_tempPath);
    if (Md5Hex(written) != Md5Hex(text))
        throw std::runtime_error("Data verification failed in temp file.");
    ReplaceFile(_path, written);
}

void SaveFile::ClearFolder() {
    std::error_code noFolder;
    for (const fs::directory_entry& entry : fs::directory_iterator(_path.parent_path(), noFolder)) {
        Log::Guard([&entry] {
            if (!entry.is_directory())
                fs::remove(entry);
        });
    }
}

void SaveFile::MoveUnreadableAside() {
    if (!_holdsUnreadable)
        return;
    if (fs::exists(_path))
        MoveAside(_path, "unreadable");
    // The rehearsal of the last save is the newest copy there is, and the next save would write over it. It is the
    // last whole copy only if it loads: a save that the disk refused leaves it cut, and then there is none.
    if (fs::exists(_tempPath) && HoldsWholeSave(_tempPath))
        MoveAside(_tempPath, "before-unreadable");
    _holdsUnreadable = false;
}

} // namespace Ember

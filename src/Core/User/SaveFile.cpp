#include "Core/User/SaveFile.h"

#include "Core/User/UserData.h"
#include "Engine/Base/Log.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Hash.h"

namespace Ember {
namespace fs = std::filesystem;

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
    // The rehearsal of the last save that finished is the newest whole copy there is: the next save would write over
    // it.
    if (fs::exists(_tempPath))
        MoveAside(_tempPath, "before-unreadable");
    _holdsUnreadable = false;
}

} // namespace Ember

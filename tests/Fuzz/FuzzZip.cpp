// A soft-update archive: a damaged one, or one that names a path, is refused, and the patch installed before stays.
#include "Core/Server/SoftUpdateFolder.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Zip.h"
#include "Fuzz/FuzzInput.h"

#include <unistd.h>

#include <filesystem>
#include <map>

namespace {

namespace fs = std::filesystem;

const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path made = fs::temp_directory_path() / ("ember-fuzz-zip-" + std::to_string(getpid()));
        fs::create_directories(made);
        std::atexit([] { fs::remove_all(Folder()); });
        return made;
    }();
    return folder;
}

std::map<std::string, fs::path> Installed(const Ember::SoftUpdateFolder& updates) {
    std::map<std::string, fs::path> files;
    updates.Index(files);
    return files;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view archive = Ember::FuzzText(data, size);
    try {
        Ember::ReadZip(archive, std::size_t{1} << 20);
    } catch (const std::runtime_error&) {
    }

    const Ember::SoftUpdateFolder updates(Folder(), 1);
    updates.DeleteAllVersions();
    updates.Install(1, Ember::WriteZip({{"7", "{\"good\": true}"}}));
    try {
        updates.Install(2, archive);
        return 0;
    } catch (const std::exception&) {
    }
    const auto files = Installed(updates);
    Ember::FuzzRequire(files.size() == 1 && files.contains("7") && updates.HasPatch(1) && !updates.HasPatch(2),
                       "a refused archive changed the installed patch");
    const auto beside = std::distance(fs::directory_iterator(Folder() / "updates"), fs::directory_iterator());
    Ember::FuzzRequire(beside == 1, "a refused archive left files beside the patch");
    return 0;
}

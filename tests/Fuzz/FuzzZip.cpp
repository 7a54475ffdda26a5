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

/// The soft-update folder of one input, gone once the input is done. libFuzzer ends its process without running exit
/// handlers, so a folder kept for the whole run would outlive it; one that a fault leaves goes with the run's own
/// temporary folder.
class Scratch {
public:
    Scratch() : _path(fs::temp_directory_path() / ("ember-fuzz-zip-" + std::to_string(getpid()))) {
        fs::create_directories(_path);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }

    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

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

    const Scratch folder;
    const Ember::SoftUpdateFolder updates(folder.Path(), 1);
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
    const auto beside = std::distance(fs::directory_iterator(folder.Path() / "updates"), fs::directory_iterator());
    Ember::FuzzRequire(beside == 1, "a refused archive left files beside the patch");
    return 0;
}

// A configuration file, given as its name on the first line and its text below, laid over the shipped configuration
// in place of its own: a damaged one is refused with an error that names it, and never leaves a model that the game
// would take.
#include "Core/Model/SystemModel.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/JsonValue.h"
#include "Fuzz/FuzzInput.h"

#include <algorithm>
#include <filesystem>

namespace {

/// The shipped configuration, built beside this program.
const Ember::SystemModel& Shipped() {
    static const Ember::SystemModel model = [] {
        const auto folder = std::filesystem::canonical("/proc/self/exe").parent_path() / "content" / "configs";
        Ember::SystemModel shipped;
        for (const Ember::ModelFile& file : Ember::ModelFiles()) {
            const auto path = folder / (std::string(file.Name) + ".json");
            if (std::filesystem::exists(path))
                file.Read(Ember::ReadTextFile(path), shipped);
        }
        shipped.Link();
        return shipped;
    }();
    return model;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Shipped();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = Ember::FuzzText(data, size);
    const std::size_t lineEnd = input.find('\n');
    if (lineEnd == std::string_view::npos)
        return 0;
    const auto files = Ember::ModelFiles();
    const auto file = std::ranges::find(files, input.substr(0, lineEnd), &Ember::ModelFile::Name);
    if (file == files.end())
        return 0;
    Ember::SystemModel model = Shipped();
    try {
        file->Read(input.substr(lineEnd + 1), model);
        model.Link();
    } catch (const std::runtime_error&) {
    }
    return 0;
}

/*
 * Reads the main config, the "ab_test" part and each listed model file into one Model, then the
 * levels by number, so Levels[3] comes from "levels/3.json".
 */
#include "Support/ShippedContent.h"

#include "Engine/Data/Files.h"
#include "Engine/Data/Json.h"

#include <fmt/format.h>

namespace Ember {

ShippedContent::ShippedContent(std::filesystem::path folder) : Folder(std::move(folder)) {
    FillFromJson(ReadConfig("main"), Model, "main");
    FillFromJson(ReadConfig("ab_test"), Model.ABTestModel, "ab_test");
    for (const ModelFile& file : ModelFiles())
        file.Read(ReadConfig(file.Name), Model);
    // Comes after the last config read into Model; a further one belongs above it.
    Model.Link();

    for (int index = 0; index < LevelCount; ++index) {
        const std::string name = fmt::format("levels/{}.json", index);
        Levels.push_back(FromJson<LevelFile>(ReadTextFile(Folder / name), name).LevelConfig);
    }
}

std::string ShippedContent::ReadConfig(std::string_view name) const {
    return ReadTextFile(Folder / "configs" / fmt::format("{}.json", name));
}

} // namespace Ember

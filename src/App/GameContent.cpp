/*
 * Locates the content folder and loads its catalog and layered settings.
 */
#include "App/GameContent.h"

#include "Engine/Data/Files.h"
#include "Engine/Data/Json.h"

namespace Ember {
namespace {

void LayOver(Settings& settings, const std::filesystem::path& file) {
    FillFromJson(ReadTextFile(file), settings, file.string());
}

} // namespace

std::filesystem::path GameContent::BuiltFolder() {
    const auto programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const auto installed = programFolder.parent_path() / "share/emberhollow/content";
    const auto built = programFolder / "content";
    // With the program in /usr/bin, the installed folder is /usr/share/emberhollow/content. A
    // folder beside the program wins over it. If neither exists the result is the missing one,
    // which `Open` refuses.
    return !std::filesystem::exists(built) && std::filesystem::exists(installed) ? installed : built;
}

GameContent GameContent::Open(const std::filesystem::path& folder, const std::filesystem::path& settingsFile) {
    // The error code overload makes an unreadable folder end in the same message instead of a
    // filesystem exception.
    if (std::error_code ignored; !std::filesystem::exists(folder / AssetCatalog::FileName, ignored))
        throw std::runtime_error(folder.string() + " is not a built content folder: it has no catalog.json");

    GameContent content{std::filesystem::absolute(folder), AssetCatalog::Read(folder)};
    LayOver(content.Settings, folder / "settings.json");
    // Comes second, so that its values win.
    if (!settingsFile.empty())
        LayOver(content.Settings, settingsFile);
    return content;
}

} // namespace Ember

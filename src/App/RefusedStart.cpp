#include "App/RefusedStart.h"

#include "Core/Extensions/StringExtensions.h"
#include "Core/Locale/LanguageSource.h"
#include "Core/User/UserData.h"
#include "Engine/Assets/AssetCatalog.h"
#include "Engine/Base/FormatText.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Json.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Platform/DesktopDevice.h"
#include "Engine/Platform/PlayerFolders.h"

#include <algorithm>

namespace Ember {
namespace {

/// The content's own tables, found through its catalog, as the game finds them.
class BuiltTables {
public:
    explicit BuiltTables(std::filesystem::path folder)
        : _folder(std::move(folder)),
          _catalog(AssetCatalog::Read(_folder)),
          _languages(FromJson<std::vector<LanguageData>>(Read("languages"), "languages")) {}

    const LanguageData* Find(std::string_view language) const {
        const auto found = std::ranges::find_if(_languages, [language](const LanguageData& entry) {
            return SameKeyInAnyCase(entry.Name, language) || SameKeyInAnyCase(entry.Code, language);
        });
        return !language.empty() && found != _languages.end() ? &*found : nullptr;
    }

    /// None where the table lacks the term or leaves it to English.
    std::optional<std::string> Text(const std::string& code, std::string_view term) const {
        const LanguageSource table = LanguageSource::Unpack(Read(code));
        const auto found = table.Dictionary.find(term);
        if (found == table.Dictionary.end() || found->second.Languages.empty())
            return std::nullopt;
        const std::optional<std::string>& text = found->second.Languages.front();
        return text && !text->empty() ? text : std::nullopt;
    }

private:
    std::string Read(std::string_view address) const {
        const AssetLocation* location = _catalog.Find(address, "text");
        if (!location || !location->Bundle.empty())
            throw std::runtime_error(fmt::format("the content has no text {}", address));
        return ReadFile(_folder / location->Path);
    }

    std::filesystem::path _folder;
    AssetCatalog _catalog;
    std::vector<LanguageData> _languages;
};

} // namespace

std::string TranslateBeforeStart(const std::filesystem::path& contentFolder, std::string_view savedLanguage,
                                 std::string_view systemLanguage, std::string_view term) {
    const BuiltTables tables(contentFolder);
    const LanguageData* language = tables.Find(savedLanguage);
    if (!language)
        language = tables.Find(systemLanguage);
    // A damaged table of the player's language is no reason to say nothing: English says it.
    if (language && language->Code != "en") {
        try {
            if (std::optional<std::string> text = tables.Text(language->Code, term))
                return std::move(*text);
        } catch (const std::exception&) {
        }
    }
    if (std::optional<std::string> text = tables.Text("en", term))
        return std::move(*text);
    throw std::runtime_error(fmt::format("the content has no text for {}", term));
}

std::string FolderInUseText(const std::filesystem::path& contentFolder, const FolderInUse& refusal) {
    const PlayerFolders folders{refusal.Folder()};
    try {
        const std::string saved = Preferences(folders.PreferencesFile()).GetString(UserData::LanguagePrefName);
        const std::string system = DesktopDevice(folders.Root).SystemLanguage();
        return FormatText(TranslateBeforeStart(contentFolder, saved, system, "Loader_folderInUse"),
                          folders.Root.string());
    } catch (const std::exception&) {
        return StringExtensions::ToUpperFirstLetter(refusal.what());
    }
}

} // namespace Ember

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
#include "Engine/Text/LineBreaks.h"
#include "Engine/Text/Utf8.h"

#include <algorithm>
#include <functional>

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

// The system's box draws each line as it comes, however long, in a plain font: the text comes to it wrapped.
constexpr std::size_t BoxColumns = 66;

/// Japanese and the other wide scripts take two columns.
std::size_t Columns(char32_t character) {
    const bool wide = (character >= 0x1100 && character <= 0x115F) || (character >= 0x2E80 && character <= 0xA4CF) ||
                      (character >= 0xAC00 && character <= 0xD7A3) || (character >= 0xF900 && character <= 0xFAFF) ||
                      (character >= 0xFE30 && character <= 0xFE4F) || (character >= 0xFF00 && character <= 0xFF60) ||
                      (character >= 0xFFE0 && character <= 0xFFE6);
    return wide ? 2 : 1;
}

/// One line of text as lines of at most `BoxColumns`, each ending where `mayEnd` lets a line end before a character.
/// A part with no such place runs on rather than break.
std::string Wrapped(std::u32string_view line, const std::function<bool(char32_t, char32_t)>& mayEnd) {
    std::u32string text;
    std::size_t begin = 0, lastEnd = 0, width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > begin && mayEnd(line[i - 1], line[i]))
            lastEnd = i;
        width += Columns(line[i]);
        if (width > BoxColumns && lastEnd > begin && !IsBreakingSpace(line[i])) {
            std::u32string_view kept = line.substr(begin, lastEnd - begin);
            while (!kept.empty() && IsBreakingSpace(kept.back()))
                kept.remove_suffix(1);
            text.append(kept).push_back(U'\n');
            begin = lastEnd;
            width = 0;
            for (std::size_t j = begin; j <= i; ++j)
                width += Columns(line[j]);
        }
    }
    text.append(line.substr(begin));
    return EncodeUtf8(text);
}

/// The text around the folder ends its lines between words, as the game's own texts do; the folder stands on lines
/// of its own, each ending after a "/", so that no name is cut and no mark of the sentence reads as part of it.
std::string BoxText(std::string_view pattern, const std::filesystem::path& folder) {
    const auto betweenWords = [](char32_t before, char32_t after) {
        return BreakBetween(before, after) != LineBreak::None;
    };
    const auto afterSlash = [](char32_t before, char32_t) { return before == U'/'; };
    std::string text;
    for (std::size_t begin = 0; begin <= pattern.size();) {
        const std::size_t end = std::min(pattern.find('\n', begin), pattern.size());
        const std::string_view line = pattern.substr(begin, end - begin);
        if (begin > 0)
            text += '\n';
        text += line == "{0}" ? Wrapped(DecodeUtf8(folder.string()), afterSlash)
                              : Wrapped(DecodeUtf8(FormatText(line, folder.string())), betweenWords);
        begin = end + 1;
    }
    return text;
}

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
        return BoxText(TranslateBeforeStart(contentFolder, saved, system, "Loader_folderInUse"), folders.Root);
    } catch (const std::exception&) {
        return StringExtensions::ToUpperFirstLetter(refusal.what());
    }
}

} // namespace Ember

/*
 * Merges tables of single languages into one, in which a language has the same index in the
 * language list and in the texts of each term. Lookups take the index from LanguageIndex and fall
 * back to index 0, so LoadDefaultLanguage must run before other tables are merged. A table comes
 * from the download folder or else from the assets. Downloads are parsed before they replace a
 * file, and load or parse errors are mostly logged and returned as false.
 */
#include "Core/Locale/LocaleControllerBase.h"

#include "Core/Extensions/StringExtensions.h"
#include "Core/Server/LocaleRequestController.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Data/Files.h"
#include "Engine/Data/Json.h"

#include <algorithm>

namespace Ember {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t ShortestTable = 100; // bytes; a shorter reply is an error page

void AddOnce(std::vector<std::string>& list, const std::string& item) {
    if (std::ranges::find(list, item) == list.end())
        list.push_back(item);
}

LanguageSource UnpackNamedTable(std::string_view bytes) {
    LanguageSource table = LanguageSource::Unpack(bytes);
    // Unpack lets a null first language pass, but DeserializeAndAddLanguage dereferences it.
    if (!table.Languages.front())
        throw JsonError("the table names no language");
    return table;
}

} // namespace

// Requests and the log methods are pure virtual and have no override yet at this point, so nothing
// called from here may use them.
LocaleControllerBase::LocaleControllerBase(AssetSystem& assets, fs::path folder)
    : _assets(assets),
      _folder(std::move(folder)),
      _languages(FromJson<std::vector<LanguageData>>(assets.Get<TextAsset>("languages")->Text, "languages")) {
    // Listing a folder that does not exist throws, so it is created before the loop looks for
    // files.
    CheckFolder();
    for (const LanguageData& language : _languages)
        if (IsLanguageDataDownloaded(language))
            NoteDownloaded(language.Name);
}

std::string LocaleControllerBase::GetTranslation(std::string_view term) const {
    if (std::optional<std::string> text = TryGetTranslation(term))
        return std::move(*text);
    LocaleLogWarning("Problem with translation term " + std::string(term));
    return std::string(term);
}

std::optional<std::string> LocaleControllerBase::TryGetTranslation(std::string_view term) const {
    const auto found = _table.Dictionary.find(term);
    if (term.empty() || found == _table.Dictionary.end())
        return std::nullopt;
    const auto& texts = found->second.Languages;
    // A negative index turns into a huge one and so ends at the English text.
    const auto index = static_cast<std::size_t>(LanguageIndex());
    // A missing text differs from "" and is returned as an empty string, while "" goes on to
    // English. With the texts "Play", "" and a missing one, index 1 gives "Play", index 2 gives ""
    // and index 3, past the end, gives "Play".
    if (index < texts.size() && texts[index] != "")
        return texts[index].value_or("");
    // The first text of such a term is just filler, so the caller gets nothing and can show the
    // term itself.
    if (_termsWithoutEnglish.contains(term))
        return std::nullopt;
    return texts.front().value_or("");
}

std::optional<std::string> LocaleControllerBase::GetLanguageCode(std::string_view language) const {
    for (const LanguageData& entry : _languages)
        if (entry.Name == language || entry.Code == language)
            return entry.Code;
    return std::nullopt;
}

std::optional<std::string> LocaleControllerBase::GetLanguageByCode(std::string_view code) const {
    const auto found = std::ranges::find(_languages, code, &LanguageData::Code);
    return found != _languages.end() ? std::optional(found->Name) : std::nullopt;
}

int LocaleControllerBase::GetLanguageIndex(std::string_view code) const {
    const auto& loaded = _table.Languages;
    // Slots emptied by OnLoadLanguageFileNotFound are skipped.
    const auto found = std::ranges::find_if(loaded, [code](const auto& entry) { return entry && entry->Code == code; });
    return found != loaded.end() ? static_cast<int>(found - loaded.begin()) : -1;
}

std::string LocaleControllerBase::CurrentLanguageCode() const {
    const auto found = std::ranges::find(_languages, CurrentLanguage, &LanguageData::Name);
    return found != _languages.end() ? found->Code : "en";
}

NumberCulture LocaleControllerBase::Culture() const {
    const auto index = static_cast<std::size_t>(LanguageIndex());
    const auto& loaded = _table.Languages;
    return index < loaded.size() && loaded[index] ? NumberCulture::ForLanguage(loaded[index]->Code) : NumberCulture{};
}

void LocaleControllerBase::LoadDefaultLanguage() {
    // Unpacked before the reset, so that an unusable table throws while the merged one is still
    // whole.
    const LanguageSource english = LanguageSource::Unpack(_assets.Get<TextAsset>("en")->Text);
    _table = {};
    _termsWithoutEnglish.clear();
    // The table is empty here, which is what gives English index 0. Other languages are gone and
    // have to be loaded again.
    AddNewLanguage({"en", "English"}, english.Dictionary);
    AddOnce(LoadedLanguages, "en");
    LocaleLogInfo("default language loaded");
}

Task<bool> LocaleControllerBase::LoadLanguages() {
    try {
        CheckFolder();
        // Stays true when no listed name equals CurrentLanguage, as nothing was there to fail.
        bool allLoaded = true;
        for (const LanguageData& language : _languages) {
            if (language.Name != CurrentLanguage)
                continue;
            if (IsLanguageDataDownloaded(language))
                NoteDownloaded(language.Name);
            allLoaded &= LoadLanguage(language.Code);
        }
        co_return allLoaded;
    } catch (const std::exception& error) {
        LocaleLogError(error.what());
        co_return false;
    }
}

bool LocaleControllerBase::LoadLanguage(const std::string& code) {
    // Outside the try block, so a folder that cannot be created throws to the caller.
    CheckFolder();
    try {
        if (const fs::path file = GetLanguageFilepath(code); fs::exists(file)) {
            // Parsing comes before merging, so a damaged file leaves no texts behind when the
            // built-in table takes over.
            DeserializeAndAddLanguage(code, ReadFile(file));
            return true;
        }
    } catch (const std::exception& error) {
        LocaleLogError(error.what());
    }
    return TryLoadLanguageFromResources(code);
}

bool LocaleControllerBase::TryLoadLanguageFromResources(const std::string& code) {
    try {
        DeserializeAndAddLanguage(code, _assets.Get<TextAsset>(code)->Text);
        AddOnce(LoadedLanguages, code);
        return true;
    } catch (const std::exception& error) {
        LocaleLogError(error.what());
        return false;
    }
}

void LocaleControllerBase::DeserializeAndAddLanguage(const std::string& code, std::string_view bytes) {
    const LanguageSource table = UnpackNamedTable(bytes);
    LocaleLogInfo("Language " + table.Languages.front()->Name + " loaded");
    // The merged entry takes the caller's code and the name from the language list; the table's
    // own name serves the log alone.
    AddNewLanguage({code, GetLanguageByCode(code).value_or("")}, table.Dictionary);
}

void LocaleControllerBase::AddNewLanguage(const LanguageData& language, const TermMap& terms) {
    // A language that is loaded again keeps its slot, so its new texts overwrite the old ones.
    // Terms the new table lacks keep their old text.
    if (GetLanguageIndex(language.Code) < 0)
        _table.Languages.push_back(language);
    const auto index = static_cast<std::size_t>(GetLanguageIndex(language.Code));
    for (const auto& [key, term] : terms) {
        // If the key exists, its Term and the texts of other languages stay. Say English has a =
        // "Play" and German, at index 1, brings a = "Spielen" and b = "Neu": a becomes "Play",
        // "Spielen", while b becomes "", "Neu" and is noted as lacking English.
        const auto [merged, isNew] = _table.Dictionary.try_emplace(key, TermData{.Term = term.Term});
        auto& texts = merged->second.Languages;
        // Grows but never shrinks, which would cut off languages with a higher index. The ""
        // filler makes a lookup fall back to English.
        if (texts.size() <= index)
            texts.resize(index + 1, "");
        texts[index] = term.Languages.at(0);
        if (index == 0)
            _termsWithoutEnglish.erase(key);
        else if (isNew)
            _termsWithoutEnglish.insert(key);
    }
    LocaleLogInfo("Language " + language.Name + " added");
}

void LocaleControllerBase::OnLoadLanguageFileNotFound(std::string_view code) {
    // The slot stays, so that the texts of the languages after it keep their index.
    if (const int index = GetLanguageIndex(code); index >= 0)
        _table.Languages[index].reset();
}

Task<bool> LocaleControllerBase::DownloadLanguageAsync(std::string code) {
    try {
        // StoreDownload throws on a damaged table; the catch below turns that into false.
        co_return StoreDownload(code, co_await Requests().GetLocaleAsync(code));
    } catch (const std::exception& error) {
        LocaleLogError(error.what());
        co_return false;
    }
}

Task<bool> LocaleControllerBase::DownloadAndLoadLanguageAsync(std::string code) {
    // The call is virtual, so an override's conditions for downloading apply here too.
    const bool downloaded = co_await DownloadLanguageAsync(code);
    co_return downloaded&& LoadLanguage(code);
}

void LocaleControllerBase::DownloadLanguage(const std::string& code) {
    try {
        StoreDownload(code, Requests().GetLocale(code));
    } catch (const std::exception& error) {
        LocaleLogError(error.what());
    }
}

void LocaleControllerBase::DownloadAndLoadLanguage(const std::string& code) {
    // A failure is not reported back, so the next step merges whichever table is at hand.
    DownloadLanguage(code);
    LoadLanguage(code);
}

bool LocaleControllerBase::IsLanguageDataDownloaded(const LanguageData& language) const {
    return std::ranges::any_of(fs::directory_iterator(_folder), [&](const fs::directory_entry& entry) {
        const std::string name = entry.path().filename().string();
        // Without this test "en.bytes.new" would be cut to "en" at its first dot and pass for a
        // table.
        const bool isLeftOver = name.ends_with(".new"); // of a replacement that was cut short
        return entry.is_regular_file() && !isLeftOver &&
               name.substr(0, name.find('.')).find(language.Code) != name.npos;
    });
}

void LocaleControllerBase::ClearAllFiles() {
    DownloadedLanguages.clear();
    LoadedLanguages.clear();
    // Removes the folder too, which CheckFolder creates again when needed. The merged table keeps
    // its texts.
    fs::remove_all(_folder);
}

bool LocaleControllerBase::IsListedAsDownloaded(const std::string& name) const {
    return std::ranges::find(DownloadedLanguages, StringExtensions::ToLower(name)) != DownloadedLanguages.end();
}

void LocaleControllerBase::CheckFolder() const {
    fs::create_directories(_folder);
}

void LocaleControllerBase::NoteDownloaded(const std::string& name) {
    AddOnce(DownloadedLanguages, StringExtensions::ToLower(name));
}

bool LocaleControllerBase::StoreDownload(const std::string& code, const std::optional<std::string>& bytes) {
    // Only a code of the language list becomes a file name.
    const std::optional<std::string> name = GetLanguageByCode(code);
    if (!name || !bytes || bytes->size() < ShortestTable)
        return false;
    // Called for its exception alone: a damaged reply must not replace a file that can be read.
    UnpackNamedTable(*bytes);
    LocaleLogInfo(code + " downloaded");

    // ClearAllFiles may have removed the folder since the service was built.
    CheckFolder();
    const fs::path file = GetLanguageFilepath(code);
    ReplaceFile(file, *bytes);
    LocaleLogInfo("File " + file.string() + " saved");
    // Noted after the write, so a failed one does not list the language as downloaded.
    NoteDownloaded(*name);
    return true;
}

} // namespace Ember

#pragma once

#include "Core/Locale/LanguageSource.h"
#include "Core/Locale/NumberCulture.h"
#include "Engine/Base/Task.h"

#include <filesystem>
#include <set>

namespace Ember {

class AssetSystem;
class LocaleRequestController;

/// The language list, the merged table with English at index 0, and the folder of downloaded tables, which take the
/// place of the built-in ones. A language is chosen by its name or by its code.
class LocaleControllerBase {
public:
    virtual ~LocaleControllerBase() = default;

    std::string CurrentLanguage = "English";
    std::vector<std::string> DownloadedLanguages; // names in lower case
    std::vector<std::string> LoadedLanguages;     // codes of the built-in tables in use

    /// The text in the current language, else in English, else the term itself.
    std::string GetTranslation(std::string_view term) const;
    std::optional<std::string> TryGetTranslation(std::string_view term) const;

    const LanguageSource& MergedTable() const { return _table; }
    const std::vector<LanguageData>& LanguagesData() const { return _languages; }
    /// For a name or a code in its exact case.
    std::optional<std::string> GetLanguageCode(std::string_view language) const;
    std::optional<std::string> GetLanguageByCode(std::string_view code) const;
    /// In the merged table; -1 for a language that is not loaded.
    int GetLanguageIndex(std::string_view code) const;
    std::string CurrentLanguageCode() const;
    virtual int LanguageIndex() const = 0;
    /// The marks for numbers of the language whose texts are shown, so they change with the player's choice at once.
    NumberCulture Culture() const;

    /// Throws when the built-in English table is unusable.
    void LoadDefaultLanguage();
    /// Loads the current language if it was chosen by name.
    Task<bool> LoadLanguages();
    /// Merges the downloaded table, or the built-in one when there is none that can be read.
    bool LoadLanguage(const std::string& code);
    Task<bool> LoadLanguageAsync(std::string code) { return TaskFromResult(LoadLanguage(code)); }
    bool TryLoadLanguageFromResources(const std::string& code);
    /// Throws, and merges nothing, when the bytes are not a whole table.
    void DeserializeAndAddLanguage(const std::string& code, std::string_view bytes);
    void AddNewLanguage(const LanguageData& language, const TermMap& terms);
    void LoadSecondLanguage() { LoadLanguage("ja"); }
    /// Every language's fonts are registered at start, so a change of language has none to swap.
    void UpdateFonts(std::string_view /*languageCode*/) const {}
    void OnLoadLanguageFileNotFound(std::string_view code);

    virtual Task<bool> CheckUpdate() = 0;
    /// Stores the server's table if it can be read. Otherwise the older file stays.
    virtual Task<bool> DownloadLanguageAsync(std::string code);
    virtual Task<bool> DownloadAndLoadLanguageAsync(std::string code);
    void DownloadLanguage(const std::string& code);
    void DownloadAndLoadLanguage(const std::string& code);

    const std::filesystem::path& LanguagesFolder() const { return _folder; }
    std::filesystem::path GetLanguageFilepath(const std::string& code) const { return _folder / (code + ".bytes"); }
    bool IsLanguageDataDownloaded(const LanguageData& language) const;
    void ClearAllFiles();

protected:
    /// Throws when the built-in language list is unusable.
    LocaleControllerBase(AssetSystem& assets, std::filesystem::path folder);

    virtual LocaleRequestController& Requests() = 0;
    virtual void LocaleLogInfo(const std::string& line) const = 0;
    virtual void LocaleLogWarning(const std::string& line) const = 0;
    virtual void LocaleLogError(const std::string& line) const = 0;

    bool IsListedAsDownloaded(const std::string& name) const;

private:
    void CheckFolder() const;
    void NoteDownloaded(const std::string& name);
    bool StoreDownload(const std::string& code, const std::optional<std::string>& bytes);

    AssetSystem& _assets;
    std::filesystem::path _folder;
    std::vector<LanguageData> _languages;
    LanguageSource _table;
    std::set<std::string, std::less<>> _termsWithoutEnglish;
};

} // namespace Ember

/*
 * Decides which language is current and keeps its table up to date. Init merges English and the
 * remembered language, then publishes the service; SetStartCurrentLanguage needs the player state
 * and stores the choice. UpdateLocale asks the server for news, downloads the saved codes and
 * merges the current language again. The answer kept in _hasUpdate decides whether a download is
 * made at all.
 */
#include "Core/Locale/LocaleController.h"

#include "Core/Locale/LocalizationExtensions.h"
#include "Core/Server/IServerController.h"
#include "Core/Server/LocaleRequestController.h"
#include "Core/Statistic/StatisticLoadingController.h"
#include "Core/User/UserData.h"
#include "Core/Utils/VersionOrigin.h"
#include "Engine/Data/Preferences.h"
#include "Engine/Platform/Device.h"

#include <algorithm>

namespace Ember {
namespace {

constexpr const char* LanguagesFolderName = "languages";

} // namespace

// The base is built first, so it reads services.Assets before services is moved from. The logger
// is taken from _services, which is declared ahead of it.
LocaleController::LocaleController(Services services, const std::filesystem::path& persistentData)
    : LocaleControllerBase(services.Assets, persistentData / LanguagesFolderName),
      _services(std::move(services)),
      _logger(_services.Logger) {}

// Without this, Localize would go on calling a destroyed service.
LocaleController::~LocaleController() {
    LocalizationExtensions::Withdraw(*this);
}

Task<> LocaleController::Init() {
    // Must come first: it empties the merged table and gives English index 0.
    LoadDefaultLanguage();
    if (std::string remembered = _services.Prefs.GetString(UserData::LanguagePrefName); HasLanguage(remembered))
        CurrentLanguage = std::move(remembered);
    co_await LoadLanguages();
    // Published last, so that translations start with the tables merged. LoadLanguages reports a
    // failure as false, which does not stop this step.
    LocalizationExtensions::SetLocaleController(*this);
}

Task<> LocaleController::SetStartCurrentLanguage() {
    const std::string systemLanguage = _services.Device.SystemLanguage();
    _logger.Log("System language: {}", systemLanguage);
    UserData& user = *_services.User;
    const std::string language = user.CurrentLanguage().empty() ? systemLanguage : user.CurrentLanguage();
    // The check falls on the one language chosen above, so a saved language that is no longer
    // listed leads to English and not to the device's language.
    co_await SetStartLanguage(&user, HasLanguage(language) ? language : "English");
}

Task<> LocaleController::SetStartLanguage(UserData* user, std::string language) {
    const std::optional<std::string> code = GetLanguageCode(language);
    // Leaving before the first assignment keeps CurrentLanguage, the player state and the
    // preference in step when no table can be loaded.
    if (!code || !LoadLanguage(*code))
        co_return;
    // CurrentLanguage serves while there is no player state, the user's copy takes over in
    // LanguageIndex, and the preference is read by the next Init. The event follows, so listeners
    // find all three set.
    CurrentLanguage = language;
    user->SetCurrentLanguage(language);
    _services.Prefs.SetString(UserData::LanguagePrefName, language);
    OnLocaleChanged.Raise();
}

bool LocaleController::HasLanguage(std::string_view language) const {
    if (!_services.Version.IsReleaseVersion() && SameKeyInAnyCase(language, "russian"))
        return false;
    return std::ranges::any_of(LanguagesData(), [language](const LanguageData& entry) {
        return SameKeyInAnyCase(entry.Name, language) || SameKeyInAnyCase(entry.Code, language);
    });
}

int LocaleController::LanguageIndex() const {
    const UserData* user = _services.User.Find();
    const std::optional<std::string> code = GetLanguageCode(user ? user->CurrentLanguage() : CurrentLanguage);
    // A listed language that is not merged has index -1, which becomes 0, the index of English.
    return code ? std::max(GetLanguageIndex(*code), 0) : 0;
}

void LocaleController::CheckState() {
    // The player state holds codes while the list of downloads holds names, so each code is turned
    // into its name first. An unlisted code is dropped.
    std::erase_if(_services.User->LanguagesData.Languages, [this](const std::string& code) {
        const std::optional<std::string> name = GetLanguageByCode(code);
        return !name || !IsListedAsDownloaded(*name);
    });
}

Task<> LocaleController::UpdateLocale() {
    try {
        if (!co_await _services.Server->CheckInternetAsync())
            co_return;
        // Also sets _hasUpdate, without which DownloadLanguageAsync would skip the downloads
        // below.
        if (!co_await CheckUpdate())
            co_return;
        LocaleLogInfo("start update locale");
        co_await UpdateLanguages();
        // Merges the new file over the texts in memory; until then the old ones are shown.
        co_await LoadLanguages();
        LocaleLogInfo("end update locale");
    } catch (const std::exception& error) {
        LocaleLogError(error.what());
    }
}

Task<> LocaleController::AfterGameUpdate() {
    // The files go first, so that LoadLanguage below falls back to the built-in table.
    ClearAllFiles();
    ResetVersion();
    // Texts of the deleted tables may already be merged, so the table starts afresh.
    LoadDefaultLanguage();
    LoadLanguage(GetLanguageCode(CurrentLanguage).value_or("en"));
    _services.User->LanguagesData.LocaleVersion = _services.Version.GetIntAppVersion();
    co_return;
}

Task<> LocaleController::UpdateLanguages() {
    try {
        // A copy, because DownloadLanguageAsync may append to the saved list while the downloads
        // run.
        std::vector<std::string> codes = _services.User->LanguagesData.Languages;
        if (codes.empty())
            codes.emplace_back("en");
        // After a failed download the old date stays, so that the next start asks again.
        if (co_await DownloadAll(std::move(codes)))
            _services.User->LanguagesData.LastUpdate = _services.Server->GetServerTimeInSeconds().ServerTime;
    } catch (const std::exception& error) {
        LocaleLogError(error.what());
    }
}

// Leaves LastUpdate alone, and an empty list gives true with nothing downloaded.
Task<bool> LocaleController::DownloadLanguages() {
    return DownloadAll(_services.User->LanguagesData.Languages);
}

void LocaleController::ResetVersion() {
    _services.User->LanguagesData.LastUpdate = 0;
}

Task<bool> LocaleController::CheckUpdate() {
    try {
        _services.Statistics->SendLoadingEventByMode("localeCheckUpdate");
        // One request, made for "en", decides for the downloads of all codes.
        _hasUpdate = co_await Requests().HasUpdate("en", _services.User->LanguagesData.LastUpdate);
        co_return _hasUpdate;
    } catch (const std::exception& error) {
        LocaleLogError(error.what());
        co_return false;
    }
}

Task<bool> LocaleController::DownloadLanguageAsync(std::string code) {
    // Nothing newer on the server is no failure, so the caller may still move its date on.
    if (!_hasUpdate)
        co_return true;
    _services.Statistics->SendLoadingEventByMode("StartLoadingLocale");
    const bool stored = co_await LocaleControllerBase::DownloadLanguageAsync(code);
    _services.Statistics->SendLoadingEventByMode(stored ? "EndLoadingLocaleSuccess" : "EndLoadingLocaleFailed");
    std::vector<std::string>& saved = _services.User->LanguagesData.Languages;
    // The code is saved even after a failed download, so that the next UpdateLanguages tries it
    // again.
    if (std::ranges::find(saved, code) == saved.end())
        saved.push_back(code);
    co_return stored;
}

Task<bool> LocaleController::DownloadAndLoadLanguageAsync(std::string code) {
    // The result is ignored on purpose of the fallback: after a failed download LoadLanguage can
    // still merge the older file or the built-in table.
    co_await DownloadLanguageAsync(code);
    co_return LoadLanguage(code);
}

void LocaleController::ClearLanguages(const std::filesystem::path& persistentData) {
    std::error_code noFolder;
    // With an error code a missing folder gives an empty range instead of an exception. The folder
    // itself stays.
    for (const auto& entry : std::filesystem::directory_iterator(persistentData / LanguagesFolderName, noFolder)) {
        std::error_code error;
        if (!std::filesystem::remove(entry.path(), error))
            Log::Info("{}", error.message());
    }
}

Task<bool> LocaleController::DownloadAll(std::vector<std::string> codes) {
    std::vector<Task<bool>> downloads;
    downloads.reserve(codes.size());
    for (const std::string& code : codes)
        downloads.push_back(DownloadLanguageAsync(code));
    bool allStored = true;
    // Each download is awaited even after one has failed; && with the await on its right would
    // skip the rest.
    for (const Task<bool>& download : downloads)
        allStored &= co_await download;
    co_return allStored;
}

} // namespace Ember

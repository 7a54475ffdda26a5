#pragma once

#include "Core/Locale/LocaleControllerBase.h"
#include "Core/Utils/Logger.h"
#include "Engine/Base/Event.h"
#include "Engine/Base/Lazy.h"

namespace Ember {

class IDevice;
class IServerController;
class Preferences;
class StatisticLoadingController;
class UserData;
class VersionOrigin;

/// The localisation service: chooses the start language, keeps downloaded tables up to date and translates terms.
class LocaleController : public LocaleControllerBase {
public:
    struct Services {
        AssetSystem& Assets;
        Preferences& Prefs;
        const IDevice& Device;
        const VersionOrigin& Version;
        const EngineLogger& Logger;
        Lazy<UserData> User; // empty until the player state is loaded
        Lazy<IServerController> Server;
        Lazy<LocaleRequestController> Requests;
        Lazy<StatisticLoadingController> Statistics;
    };

    LocaleController(Services services, const std::filesystem::path& persistentData);
    ~LocaleController() override;

    /// Raised when the start language has been set; a change in the settings does not raise it.
    Event<> OnLocaleChanged;

    /// Loads English and the language of the last run. Needs no player state.
    Task<> Init();
    /// The player's language, else the device's, else English.
    Task<> SetStartCurrentLanguage();
    Task<> SetStartLanguage(UserData* user, std::string language);
    /// For a name or a code in any case.
    bool HasLanguage(std::string_view language) const;
    int LanguageIndex() const override;

    /// Forgets the saved codes whose tables are gone.
    void CheckState();
    /// Downloads newer tables if the server has any. Never fails.
    Task<> UpdateLocale();
    /// Drops the tables that were downloaded for an older version of the app.
    Task<> AfterGameUpdate();
    Task<> UpdateLanguages();
    Task<bool> DownloadLanguages();
    void ResetVersion();

    Task<bool> CheckUpdate() override;
    Task<bool> DownloadLanguageAsync(std::string code) override;
    Task<bool> DownloadAndLoadLanguageAsync(std::string code) override;

    /// Deletes the downloaded tables, as a reset of the player state does.
    static void ClearLanguages(const std::filesystem::path& persistentData);

protected:
    LocaleRequestController& Requests() override { return *_services.Requests; }
    // Deliberately silent: a missing term alone would write a line at every lookup.
    void LocaleLogInfo(const std::string&) const override {}
    void LocaleLogWarning(const std::string&) const override {}
    void LocaleLogError(const std::string&) const override {}

private:
    Task<bool> DownloadAll(std::vector<std::string> codes);

    Services _services;
    TypedLogger<LocaleController> _logger;
    bool _hasUpdate = false; // the server's last answer
};

} // namespace Ember

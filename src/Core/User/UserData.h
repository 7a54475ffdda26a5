#pragma once

#include "Core/Model/Unused/RunModeModels.h"
#include "Core/User/StatisticData.h"
#include "Core/User/UserCurrencyData.h"
#include "Core/User/UserGameData.h"
#include "Core/User/UserRecords.h"

#include <memory>
#include <optional>

namespace Ember {

struct LevelFile;

/// Everything that is kept about one player. UserController owns the one instance; services change it in place and
/// then ask for a save.
class UserData {
public:
    // Keys of the preferences.
    static constexpr const char* LanguagePrefName = "Language";
    static constexpr const char* AlreadySendEnterPoint = "enterPoint";

    UserData();
    UserData(const UserData&) = delete;
    UserData& operator=(const UserData&) = delete;
    ~UserData();

    /// Empty until a language has been chosen.
    const std::string& CurrentLanguage() const { return _currentLanguage; }
    void SetCurrentLanguage(const std::string& code);
    bool IsActiveVibration() const { return _isActiveVibration; }
    void SetActiveVibration(bool isActive);

    SavedUnit Unit;
    std::optional<Ember::OpenTabsData> OpenTabsData;
    Ember::UpgradesData UpgradesData;
    float SpeedMultiplier = 0;
    bool IsCompletedWindowShown = false;
    std::optional<SavedRunData> SavedRun;
    std::optional<Ember::SeedData> SeedData;
    Ember::UserCurrencyData UserCurrencyData;
    UserLanguagesData LanguagesData;
    std::optional<UserTimeZoneCheck> userTimeOffset;
    std::optional<UserTimeZoneCheck> tempUserTimeOffset; // a new zone that awaits confirmation
    std::optional<Ember::ExpansionsData> ExpansionsData;
    UserGameData GameData;
    int CompletedLevel = 0;
    int Version = 0; // of the app that wrote or last migrated this state
    bool StateValidated = false;
    bool StateNeedValidate = false;
    Ember::StatisticData StatisticData;
    bool IsActiveMusic = true;
    bool IsActiveSFX = true;
    Ember::BankData BankData;
    std::vector<std::string> CompletedTutorials;
    int MaxCompletedLevel = 0; // the number of levels won, and so the index of the next
    int LevelTryCount = 0;
    OpenMetaFunctionsData OpenFunctionsData;

    // The rest is not saved.

    /// The language or the vibration setting has changed. UserController saves on it.
    Event<> Change;
    Event<const std::string&> LanguageChange;
    Event<bool> VibrationEnableChange;

    /// The level that was loaded last, for the battle scene to take.
    std::shared_ptr<LevelFile> LevelData;

    // Milliseconds, kept by the server clock.
    std::int64_t LocalTime = 0;
    std::int64_t ServerTime = 0;
    std::int64_t ServerLocalTime = 0;

    friend void ReadJson(const JsonValue& json, UserData& user);
    friend JsonValue WriteJson(const UserData& user);

private:
    /// Calls `visit(key, member)` for every saved member, in the order of the file.
    template <class Self, class Visitor>
    static void VisitSaved(Self& self, Visitor visit);

    std::string _currentLanguage;
    bool _isActiveVibration = true;
};

using IUserData = UserData;

/// Reads a whole player: a save or the default state. Throws JsonError, naming `source`, for a document that does not
/// parse or lacks a record that every player has.
std::unique_ptr<UserData> ParseUserData(std::string_view text, std::string_view source);

} // namespace Ember

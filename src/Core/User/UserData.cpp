/*
 * Holds the player's settings that announce their changes, and turns the whole player into JSON
 * and back. VisitSaved is the single list of saved members, and both ReadJson and WriteJson walk
 * it, so the two directions use the same keys. ParseUserData checks the document for the required
 * records first, and then fills a new player through ReadJson.
 */
#include "Core/User/UserData.h"

#include "Engine/Data/Json.h"

namespace Ember {

UserData::UserData() = default;
UserData::~UserData() = default;

void UserData::SetCurrentLanguage(const std::string& code) {
    // An unchanged language raises no event, and so causes no save through Change.
    if (code == _currentLanguage)
        return;
    // Stored before the events, so that subscribers who ask for CurrentLanguage get the new one.
    _currentLanguage = code;
    Change.Raise();
    LanguageChange.Raise(_currentLanguage);
}

void UserData::SetActiveVibration(bool isActive) {
    if (isActive == _isActiveVibration)
        return;
    _isActiveVibration = isActive;
    VibrationEnableChange.Raise(isActive);
    Change.Raise();
}

// Self is UserData when reading and const UserData when writing. A member left out here is not
// saved, and a changed key no longer matches existing saves.
template <class Self, class Visitor>
void UserData::VisitSaved(Self& self, Visitor visit) {
    visit("Unit", self.Unit);
    visit("OpenTabsData", self.OpenTabsData);
    visit("UpgradesData", self.UpgradesData);
    visit("SpeedMultiplier", self.SpeedMultiplier);
    visit("IsCompletedWindowShown", self.IsCompletedWindowShown);
    visit("SavedRun", self.SavedRun);
    visit("SeedData", self.SeedData);
    visit("UserCurrencyData", self.UserCurrencyData);
    visit("LanguagesData", self.LanguagesData);
    visit("userTimeOffset", self.userTimeOffset);
    visit("tempUserTimeOffset", self.tempUserTimeOffset);
    visit("ExpansionsData", self.ExpansionsData);
    visit("GameData", self.GameData);
    visit("CompletedLevel", self.CompletedLevel);
    visit("Version", self.Version);
    visit("StateValidated", self.StateValidated);
    visit("StateNeedValidate", self.StateNeedValidate);
    visit("StatisticData", self.StatisticData);
    visit("IsActiveMusic", self.IsActiveMusic);
    visit("IsActiveSFX", self.IsActiveSFX);
    visit("BankData", self.BankData);
    visit("CompletedTutorials", self.CompletedTutorials);
    visit("CurrentLanguage", self._currentLanguage);
    visit("IsActiveVibration", self._isActiveVibration);
    visit("MaxCompletedLevel", self.MaxCompletedLevel);
    visit("LevelTryCount", self.LevelTryCount);
    visit("OpenFunctionsData", self.OpenFunctionsData);
}

void ReadJson(const JsonValue& json, UserData& user) {
    // Writes straight into the members, past the setters, so loading raises neither Change nor
    // LanguageChange.
    UserData::VisitSaved(user, [&json](std::string_view key, auto& member) { ReadMember(json, key, member); });
}

JsonValue WriteJson(const UserData& user) {
    JsonValue object = JsonValue::Object{};
    UserData::VisitSaved(user,
                         [&object](std::string_view key, const auto& member) { object.Set(key, WriteJson(member)); });
    // No language chosen yet is saved as null instead of an empty string.
    if (user.CurrentLanguage().empty())
        object.Set("CurrentLanguage", nullptr);
    return object;
}

std::unique_ptr<UserData> ParseUserData(std::string_view text, std::string_view source) {
    try {
        const JsonValue document = JsonValue::Parse(text);
        for (const std::string_view key : {"StatisticData", "LanguagesData", "UserCurrencyData"}) {
            // A record that is present but null is refused like a missing one.
            const JsonValue* record = document.FindAnyCase(key);
            if (!record || record->IsNull())
                throw JsonError("is missing").UnderKey(key);
        }
        auto user = std::make_unique<UserData>();
        ReadJson(document, *user);
        return user;
    } catch (const JsonError& error) {
        // The check above throws inside the same try, so its error gets the source name as well.
        throw error.InSource(source);
    }
}

} // namespace Ember

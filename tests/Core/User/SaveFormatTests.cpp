/*
 * Pins the JSON form of the player's save, so that saves already on disk go on loading and come
 * out unchanged. The tests write default records, overlay and reread filled ones, and compare the
 * text itself, since key order, number spelling and the choice between null and an empty list are
 * all part of the format. The later tests cover what reading does beyond copying: it cleans lists,
 * fills in missing ledgers and recomputes derived values.
 */
#include "Core/User/Unused/SiegeRecords.h"
#include "Core/User/UserData.h"
#include "Engine/Data/Json.h"
#include "Support/Fixture.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::HasSubstr;

// Joins the keys with spaces in the order the object holds them, without sorting, so a moved
// member shows up just like a renamed one. An empty object gives an empty string.
std::string KeysOf(const JsonValue& object) {
    std::string keys;
    for (const auto& [key, value] : object.AsObject())
        keys += (keys.empty() ? "" : " ") + key;
    return keys;
}

TEST(SaveFormat, KeysKeepTheirSpellingAndOrder) {
    const JsonValue save = WriteJson(UserData());
    EXPECT_EQ(KeysOf(save),
              "Unit OpenTabsData UpgradesData SpeedMultiplier IsCompletedWindowShown SavedRun SeedData "
              "UserCurrencyData LanguagesData userTimeOffset tempUserTimeOffset ExpansionsData GameData "
              "CompletedLevel Version StateValidated StateNeedValidate StatisticData IsActiveMusic IsActiveSFX "
              "BankData CompletedTutorials CurrentLanguage IsActiveVibration MaxCompletedLevel LevelTryCount "
              "OpenFunctionsData");
    // Empty lists appear both as [] and as null, depending on the record, and the difference must
    // stay. With no locations at all, IsAllLocationsCompleted is true.
    EXPECT_EQ(
        save.At("GameData").Dump(),
        R"({"LocationsData":[],"LocationsRewards":[],"QuestsData":[],"CurrentLocationIndex":0,)"
        R"("MaxCompletedLocationIndex":-1,"MaxTilesPassed":0,"MaxPercentPassed":0,"LastLocationCompleted":false,)"
        R"("ShowedFinalCompletedWindow":false,"ShowCompletedWindowFromLocationIndex":2,"ShowedForLocationIndexes":[],)"
        R"("ShowedForVersions":[],"RewardsData":{"ClaimedLevelRewards":[]},"LocationCounter":0,)"
        R"("UserDeploymentData":{"Inventory":[],"DeployedUnits":[],"DeployedHeroes":[]},"Deck":{"Units":null},)"
        R"("Collection":{"Units":null,"Heroes":null},"MaxCompletedWaves":0,"CompletedWavesSum":0,)"
        R"("IsAllLocationsCompleted":true})");
    // Unset texts also come in two forms: UserId is an empty string while deviceId is null.
    EXPECT_THAT(save.Dump(), HasSubstr(R"("StatisticData":{"UserId":"","deviceId":null,)"));
    EXPECT_TRUE(save.At("CurrentLanguage").IsNull());
}

TEST(SaveFormat, EveryRecordSurvivesAndRoundTripsByteForByte) {
    // Each is laid over the default state, and must show in the save as given.
    const std::pair<const char*, const char*> parts[] = {
        {R"({"Unit":{"BaseStatsData":{%}}})", R"("Luck":{"Value":0.1})"},
        {"{%}", R"("OpenTabsData":{"Tabs":[1,3]})"},
        {R"({"UpgradesData":{%}})", R"("AttackValue":9007199254740993)"},
        {R"({"SavedRun":{"HoldCards":[{%}]}})", R"("Stats":{"Damage":1.5,"Luck":2.0})"},
        {"{%}", R"("SeedData":{"LocationIndex":1,"LastSeed":-2,"Seeds":[3]})"},
        {R"({"UserCurrencyData":{"SpendCurrencies":{%}}})", R"("Hero_Keys":{"type":3,"Value":5000000000})"},
        {"{%}", R"("LanguagesData":{"LocaleVersion":2,"Languages":["ja"],"LastUpdate":1700000000000})"},
        {"{%}", R"("tempUserTimeOffset":{"TimeZone":-3600000,"TimeCheckMark":4})"},
        {"{%}", R"("ExpansionsData":{"Exp":[3,1001]})"},
        {R"({"GameData":{%}})",
         R"("QuestsData":[{"LocationIndex":1,"Type":2,"IsCompleted":true,"Parameters":{"HpComplete":0.3}}])"},
        {R"({"GameData":{"UserDeploymentData":{%}}})",
         R"("DeployedUnits":[{"UnitId":"bow","ZoneId":7,"Level":2,"MergeLevel":3,"Power":14.4}])"},
        {R"({"GameData":{%}})", R"("Deck":{"Units":[{"UnitId":"bow","UpgradeType":1}]})"},
        {R"({"GameData":{%}})",
         R"("Collection":{"Units":[],"Heroes":[{"UnitId":"king","Level":2,"ShardsCount":3,"ShardsToNextLevel":4,"Rarity":5,"UnitType":1}]})"},
        {R"({"StatisticData":{%}})", R"("pricesCount":{"300":2,"100":1})"},
        {R"({"StatisticData":{"AppsFlyerData":{"attribution":{%}}}})", R"("campaign":"春")"},
        {R"({"BankData":{%}})",
         R"("Items":[{"NameKey":"k","Items":[{"Type":"Keys","Value":2,"Rarity":3,"KeyType":2}],"Price":5,"MaxLots":1}])"},
        {"{%}",
         R"("CompletedTutorials":["merge"],"CurrentLanguage":"pt","IsActiveVibration":false,"MaxCompletedLevel":4)"},
        {"{%}", R"("OpenFunctionsData":{"Functions":[1]})"},
    };
    // All the overlays go onto this one state, so a later part must not wipe out what an earlier
    // one set, even where several share a parent such as GameData.
    const auto user = ParseUserData(FixtureState, "state");
    for (const auto& [frame, part] : parts) {
        std::string overlay = frame;
        // The part takes the place of the percent sign, so "{%}" with the SeedData part becomes an
        // object with that single key. Each frame needs its percent sign: without one, find
        // returns npos and replace throws.
        FillFromJson(overlay.replace(overlay.find('%'), 1, part), *user);
    }
    const std::string save = ToJson(*user);
    // The search is literal, so 2.0 may not shrink to 2, and the price keys must stay 300 before
    // 100. The number 9007199254740993 is 2^53 + 1, which a double cannot hold, so it would change
    // if integers were read through one.
    for (const auto& [frame, part] : parts)
        EXPECT_THAT(save, HasSubstr(part));
    EXPECT_EQ(ToJson(*ParseUserData(save, "save")), save);
}

TEST(SaveFormat, ContentPacksComeBackKnownAscendingAndOnce) {
    // The second 3 is dropped as a duplicate and 77 as unknown, and the rest is sorted. A null
    // list reads as empty, but an entry of the wrong type is an error.
    EXPECT_EQ(ToJson(FromJson<ExpansionsData>(R"({"Exp": [3, 1001, 3, 77, 1]})")), R"({"Exp":[1,3,1001]})");
    EXPECT_EQ(ToJson(FromJson<ExpansionsData>(R"({"Exp": null})")), R"({"Exp":[]})");
    EXPECT_THROW(FromJson<ExpansionsData>(R"({"Exp": ["core"]})"), JsonError);
}

TEST(SaveFormat, AllThreeLedgersHoldEveryCurrencyAfterReading) {
    UserCurrencyData money;
    // A currency's key may be its name or its number: "Soft" and "2" are both accepted.
    FillFromJson(R"({"Currencies": {"Soft": {"type": 1, "Value": 9}, "2": {"type": 2, "Value": 1}},
                     "SpendCurrencies": {"Hero_Keys": {"type": 3, "Value": 8}}})",
                 money);
    for (const CurrencyType type : EnumValues<CurrencyType>())
        EXPECT_TRUE(money.IsMoneyExist(type));
    // The 8 read into SpendCurrencies does not show here; this ledger was absent from the text and
    // starts at zero.
    EXPECT_EQ(money.GetSpentMoneyDataByType(CurrencyType::Hero_Keys).Value(), 0);
    // Spends the whole balance of 1 that was read under the key "2"; a balance equal to the price
    // is enough.
    EXPECT_TRUE(money.SpendMoney({CurrencyType::Unit_Keys, 1}, "", 0, RewardSource::NONE));
}

TEST(SaveFormat, ComputedValuesFollowTheRecords) {
    UserGameData game;
    FillFromJson(
        R"({"LocationsData": [{"CompletedWaves": 4}, {"Index": 1, "CompletedWaves": -1}], "CompletedWavesSum": 99})",
        game);
    // The 99 in the text is ignored and the sum is made anew from the locations. The -1 counts as
    // nothing, so the result is 4 and not 3.
    EXPECT_THAT(ToJson(game), HasSubstr(R"("CompletedWavesSum":4,"IsAllLocationsCompleted":false)"));
    // The most frequent price wins, and the higher one in a tie: 100 and 300 both occur twice,
    // while 500 occurs only once.
    EXPECT_EQ(FromJson<StatisticData>(R"({"pricesCount": {"100": 2, "300": 2, "500": 1}})").GetMaxUsualStatisticPrice(),
              300);
}

TEST(SaveFormat, RecordsOutsideTheSaveReadAndWriteTheSameForm) {
    const std::string siege = R"({"UnitId":"ram","ZoneId":7,"Level":2})";
    EXPECT_EQ(ToJson(FromJson<DeployedSiegeData>(siege)), siege);
    const auto attribution = FromJson<FacebookAttribution>(R"({"account_id": 9007199254740993, "is_instagram": true})");
    // Again 2^53 + 1, to show that the identifier stays an exact integer.
    EXPECT_EQ(attribution.account_id, 9007199254740993);
    EXPECT_THAT(ToJson(attribution), testing::StartsWith(R"({"ad_id":0,"adgroup_id":0,)"));
}

} // namespace
} // namespace Ember

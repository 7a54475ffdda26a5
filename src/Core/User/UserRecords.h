#pragma once

#include "Core/Model/BankModel.h"
#include "Core/Model/MetaConfigs.h"
#include "Core/Model/StatName.h"

#include <cstdint>
#include <string>
#include <vector>

// The small records of the save.
namespace Ember {

/// The commander, saved in the shape of a battle unit. Only the base stats mean anything.
struct SavedUnit {
    StatTable BaseStatsData;
};
BOOST_DESCRIBE_STRUCT(SavedUnit, (), (BaseStatsData))

JsonValue WriteJson(const SavedUnit& unit);

struct OpenTabsData {
    std::vector<MetaTabs> Tabs;
};
BOOST_DESCRIBE_STRUCT(OpenTabsData, (), (Tabs))

/// The stat upgrades bought on the home screen.
struct UpgradesData {
    int CurrentLevel = 0; // the rank
    // One more than the purchases made in this rank.
    int AttackLevel = 1;
    int HpLevel = 1;
    int DefLevel = 1;
    // Summed over all ranks.
    std::int64_t AttackValue = 0;
    std::int64_t HpValue = 0;
    std::int64_t DefValue = 0;
    std::int64_t ExtraGold = 0;
    std::int64_t ExtraExp = 0;

    /// Moves on to the next rank.
    void IncreaseLevel();
};
BOOST_DESCRIBE_STRUCT(UpgradesData, (),
                      (CurrentLevel, AttackLevel, HpLevel, DefLevel, AttackValue, HpValue, DefValue, ExtraGold,
                       ExtraExp))

struct UserLanguagesData {
    int LocaleVersion = 0;
    std::vector<std::string> Languages;
    std::int64_t LastUpdate = 0;
};
BOOST_DESCRIBE_STRUCT(UserLanguagesData, (), (LocaleVersion, Languages, LastUpdate))

struct UserTimeZoneCheck {
    std::int64_t TimeZone = 0;      // ms, whole hours
    std::int64_t TimeCheckMark = 0; // server time, ms
};
BOOST_DESCRIBE_STRUCT(UserTimeZoneCheck, (), (TimeZone, TimeCheckMark))

/// The content packs that have been downloaded.
struct ExpansionsData {
    std::vector<ResourceGroup> Exp;

    void AddedExpansion(ResourceGroup group);
    void AddedExpansion(const std::vector<ResourceGroup>& groups);
    bool LoadedCheck(ResourceGroup group) const;
};
BOOST_DESCRIBE_STRUCT(ExpansionsData, (), (Exp))

/// Keeps only the groups that this version knows, each once, in ascending order.
void ReadJson(const JsonValue& json, ExpansionsData& data);

enum class OpenMetaFunction { None, Quests };
BOOST_DESCRIBE_ENUM(OpenMetaFunction, None, Quests)

struct OpenMetaFunctionsData {
    std::vector<OpenMetaFunction> Functions;
};
BOOST_DESCRIBE_STRUCT(OpenMetaFunctionsData, (), (Functions))

/// Today's offers of the daily shop.
struct BankData {
    std::int64_t LastUpdateTime = 0; // server time, ms
    std::vector<BankItemModel> Items;
    std::vector<int> ItemsIndexesBought;

    void Reset(std::int64_t serverTime);
};
BOOST_DESCRIBE_STRUCT(BankData, (), (LastUpdateTime, Items, ItemsIndexesBought))

} // namespace Ember

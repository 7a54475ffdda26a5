/*
 * Builds the small configuration and the player that tests share. FixtureModel parses the JSON in
 * Root, fills the level and merge tables in loops because their rows follow simple rules, and
 * links the model once the rows are in. Each call parses afresh, so a test may change its model
 * without touching another's. FixtureUsers makes its player from FixtureState in the same way and
 * counts the saves asked of it.
 */
#include "Support/Fixture.h"

#include "Engine/Data/Json.h"

#include <fmt/format.h>

namespace Ember {
namespace {

// The level and merge tables are left empty here and filled by FixtureModel. Keys such as "mage_2"
// join an id and a level, so an id changed here must also change in those keys and in the calls
// that add its rows.
constexpr const char* Root = R"({
  "UnitsConfigs": {"Configs": {
    "sword": {"Id": "sword", "AttackType": "Melee", "UpgradeType": "Melee", "Radius": 0.4, "Rarity": "Common"},
    "bow": {"Id": "bow", "AttackType": "Range", "UpgradeType": "Ranged", "Radius": 0.4, "Rarity": "Rare",
            "ProjectileType": "Arrow"},
    "mage": {"Id": "mage", "AttackType": "Range", "UpgradeType": "Magic", "Radius": 0.4, "Rarity": "Epic",
             "ProjectileType": "Default"}}},
  "HeroesConfigs": {"Configs": {"king": {"Id": "king", "Radius": 0.5, "Rarity": "Legend"}}},
  "UnitsLevelsConfigs": {}, "HeroesLevelsConfigs": {}, "UnitsMergeConfig": {},
  "AbilitiesConfig": {"Configs": {
    "heal": {"Id": "heal", "Type": "Heal", "Cooldown": 2, "Heal": 10, "Distance": 8, "Duration": 0.5},
    "sweep": {"Id": "sweep", "Type": "BladeSweep", "Cooldown": 5, "Attack": 50, "AOERadius": 3, "AOEAngle": 120}}},
  "UnitsAbilitiesConfig": {"Configs": {
    "mage_1": {"AbilityId": "heal"}, "mage_2": {"AbilityId": "heal"},
    "king_1": {"AbilityId": "sweep"}, "king_2": {"AbilityId": "sweep"}}},
  "AbilitiesMergeConfig": {"Configs": {"mage_2": {"Id": "mage_2", "Type": "Heal", "HealMod": 2, "DistanceMod": 1}}},
  "HeroReceiptsConfig": {"Receipts": [{"Id": "king", "HeroId": "king",
    "Units": [{"UnitId": "sword", "MergeLevel": 3}, {"UnitId": "bow", "MergeLevel": 3}]}]},
  "ProjectilesConfigs": {"Configs": {"Default": {"Speed": 20, "MaxHeight": 1, "StartHeight": 0.5, "ArcIntensity": 1}}},
  "CollectionConfig": {"DefaultCollection": {"Units": ["sword", "bow"], "Heroes": ["king"]}},
  "GachaConfigs": {"StartAmount": 30, "WaveReward": 20, "RollPrice": 10},
  "CoreUpgradesConfig": {
    "Melee": {"UpgradePrice": 10, "Levels": [{}, {"Level": 1, "HP": 0.5, "Attack": 0.5, "Defense": 0.5, "Power": 0.5}]},
    "Ranged": {"UpgradePrice": 10, "Levels": [{}, {"Level": 1, "HP": 0.5, "Attack": 0.5, "Defense": 0.5, "Power": 0.5}]},
    "Magic": {"UpgradePrice": 10, "Levels": [{}, {"Level": 1, "HP": 0.5, "Attack": 0.5, "Defense": 0.5, "Power": 0.5}]},
    "Gacha": {"UpgradePrice": 20, "Levels": [{"Level1Weight": 1}, {"Level": 1, "Level2Weight": 1}]}},
  "CoreModel": {"FightSpeedMultipliers": [{"Multiplier": 1, "Text": "1"}, {"Index": 1, "Multiplier": 2, "Text": "2"}]},
  "LocationsModel": {"Locations": [{"Index": 0, "LevelConfig": "0", "ResourceGroup": "location1"}]}
})";

// Adds card levels 1 and 2 under keys of id and level. Health, attack and power grow in proportion
// to the level: the sword's 100 health and 20 attack become 200 and 40 in "sword_2", and power
// goes from 10 to 20. A template, because units and heroes keep their rows in tables of different
// types.
template <class Row>
void AddLevels(ConfigTable<Row>& table, const std::string& id, int health, int attack, float range) {
    for (const int level : {1, 2}) {
        const std::string key = fmt::format("{}_{}", id, level);
        Row& row = table.Configs.GetOrAdd(key);
        row.Id = key;
        row.UnitId = id;
        row.Level = level;
        row.Health = row.MaxHealth = health * level;
        row.Attack = attack * level;
        row.AttackRange = range;
        row.AttackSpeed = row.AttackCountdown = 0.5f;
        row.MoveSpeed = 3;
        row.Power = 10.0f * static_cast<float>(level);
        // Level 1 asks 5 fragments and 60 gold for the next level; level 2 is the last, so it asks
        // nothing.
        row.LevelUPFragment = level == 1 ? 5 : 0;
        row.LevelUPGold = level == 1 ? 60 : 0;
    }
}

// Adds merge levels 1 to `highest`. Level 3 has a count of 3, a reward of 3 and a selling price of
// 15. The modifiers stay at 1, so numbers in a test can be worked out from the card level and the
// count alone.
void AddMerges(UnitsMergeConfig& table, const std::string& id, int highest) {
    for (int level = 1; level <= highest; ++level) {
        const std::string key = fmt::format("{}_{}", id, level);
        table.Configs.Set(key,
                          {.Id = key,
                           .UnitId = id,
                           .Level = level,
                           .Reward = level,
                           .Count = level,
                           .SellPrice = 5 * level,
                           .AttackMod = 1,
                           .DefenseMod = 1,
                           .HealthMod = 1,
                           .PowerMod = 1,
                           .CellPosition = level == 1 ? CellPosition::CenterSingle : CellPosition::HorizontalLine});
    }
}

} // namespace

SystemModel FixtureModel() {
    auto model = FromJson<SystemModel>(Root, "fixture");
    AddLevels(model.UnitsLevelsConfigs, "sword", 100, 20, 1);
    AddLevels(model.UnitsLevelsConfigs, "bow", 50, 10, 8);
    AddLevels(model.UnitsLevelsConfigs, "mage", 40, 10, 6);
    AddLevels(model.HeroesLevelsConfigs, "king", 1000, 100, 1);
    // Runs over the units while adding to another table, so the loop's own table does not change
    // under it.
    for (const auto& [id, unit] : model.UnitsConfigs.Configs)
        AddMerges(model.UnitsMergeConfig, id, 3);
    // The hero is not among UnitsConfigs, so the loop above passes it by; it gets a single merge
    // level.
    AddMerges(model.UnitsMergeConfig, "king", 1);
    // Comes last, when the level and merge rows are in place. A test that adds rows to its copy
    // does so after this link.
    model.Link();
    return model;
}

// Declared extern in the header, which gives this constant external linkage; a const at namespace
// scope would otherwise be private to this source.
const char* const FixtureState = R"({
  "Unit": {"BaseStatsData": {"Damage": {"Value": 10}, "MaxHealth": {"Value": 100}, "Protection": {"Value": 1}}},
  "UserCurrencyData": {"Currencies": {"Soft": {"type": 1, "Value": 100}}},
  "LanguagesData": {}, "StatisticData": {}
})";

FixtureUsers::FixtureUsers() : _user(ParseUserData(FixtureState, "fixture")) {}

// A plain function and no coroutine, so the count rises at the call itself, whether or not the
// task is awaited.
Task<> FixtureUsers::SaveUserData() {
    ++Saves;
    return {};
}

} // namespace Ember

/*
 * Joins the rows of separate configuration tables and answers look-ups on the result. Link copies
 * level and merge rows into each unit and hero, so FindLevel finds nothing until it has run.
 * Abilities are not joined there but found on demand, by text keys built from an id and a level.
 */
#include "Core/Model/SystemModel.h"

#include "Engine/Base/Lookup.h"

#include <algorithm>

namespace Ember {
namespace {

template <class Row>
void Require(const ConfigTable<Row>& table, std::string_view file) {
    if (!table.WasRead)
        throw std::runtime_error(fmt::format("The configuration file \"{}\" is missing", file));
}

// Scans the whole table for one id and copies its rows, keyed by level. An id without rows gets an
// empty map, and rows whose UnitId belongs to nobody are passed over silently.
template <class Row>
OrderedMap<int, Row> RowsByLevel(const std::string& unitId, const ConfigTable<Row>& table, std::string_view file) {
    OrderedMap<int, Row> rows;
    for (const auto& [key, row] : table.Configs) {
        if (row.UnitId == unitId && !rows.TryAdd(row.Level, row))
            throw std::runtime_error(fmt::format("\"{}\" has two rows for level {} of {}", file, row.Level, unitId));
    }
    return rows;
}

// The first match wins when several rows share a key. The pointer leads into the vector itself, so
// it lasts only until that vector is changed or replaced.
template <class Row, class Key, class Member>
const Row* FindRow(const std::vector<Row>& rows, const Key& key, Member member) {
    const auto found = std::ranges::find(rows, key, member);
    return found == rows.end() ? nullptr : &*found;
}

} // namespace

SystemModel::SystemModel() = default;
SystemModel::SystemModel(const SystemModel& other) = default;
SystemModel& SystemModel::operator=(const SystemModel& other) = default;
SystemModel::~SystemModel() = default;

void SystemModel::Link() {
    // All five checks come before the loops, so a missing table throws before any unit is touched.
    // A duplicate level throws midway, when earlier units already have their new rows.
    Require(UnitsConfigs, "units");
    Require(UnitsLevelsConfigs, "units_levels");
    Require(UnitsMergeConfig, "merge");
    Require(HeroesConfigs, "heroes");
    Require(HeroesLevelsConfigs, "heroes_levels");

    for (auto& [key, unit] : UnitsConfigs.Configs) {
        unit.LevelConfigs = RowsByLevel(unit.Id, UnitsLevelsConfigs, "units_levels");
        unit.MergeConfigs = RowsByLevel(unit.Id, UnitsMergeConfig, "merge");
    }
    for (auto& [key, hero] : HeroesConfigs.Configs) {
        hero.LevelConfigs = RowsByLevel(hero.Id, HeroesLevelsConfigs, "heroes_levels");
        hero.MergeConfigs = RowsByLevel(hero.Id, UnitsMergeConfig, "merge");
    }
}

const IUnit* SystemModel::FindUnitOrHero(const std::string& id) const {
    if (const UnitConfig* unit = UnitsConfigs.Configs.Find(id))
        return unit;
    return HeroesConfigs.Configs.Find(id);
}

const CardLevelConfig* SystemModel::FindLevel(const std::string& id, int level) const {
    // Units come before heroes: once a unit has the id, a level it lacks gives null and no hero of
    // the same id is tried.
    if (const UnitConfig* unit = UnitsConfigs.Configs.Find(id))
        return unit->LevelConfigs.Find(level);
    const HeroConfig* hero = HeroesConfigs.Configs.Find(id);
    return hero ? hero->LevelConfigs.Find(level) : nullptr;
}

const IAbility* SystemModel::FindAbility(const std::string& id, int level) const {
    // Two steps: id "knight" at level 3 looks up the link "knight_3", whose AbilityId then leads
    // to the ability. A gap at either step gives null.
    const UnitAbilityConfig* link = UnitsAbilitiesConfig.Configs.Find(fmt::format("{}_{}", id, level));
    const auto* ability = link ? AbilitiesConfig.Configs.Find(link->AbilityId) : nullptr;
    return ability ? ability->get() : nullptr;
}

const IAbilityModifier* SystemModel::FindAbilityModifier(const std::string& id, int mergeLevel) const {
    const auto* modifier = AbilitiesMergeConfig.Configs.Find(fmt::format("{}_{}", id, mergeLevel));
    return modifier ? modifier->get() : nullptr;
}

// The look-ups of the parts.

const LocationModel* LocationsModel::GetModelByIndex(int index) const {
    // Compares the Index stored in each row, so the order of the rows does not matter.
    return FindRow(Locations, index, &LocationModel::Index);
}

const LocationRewardModel* LocationRewardsModel::GetModelByLocationIndex(int index) const {
    return FindRow(LocationsRewards, index, &LocationRewardModel::LocationIndex);
}

const UpgradeModel& UpgradesModel::GetUpgradeModelByIndex(int index) const {
    // Returns a reference, so unlike the look-ups through FindRow it has no null to report a
    // missing element.
    return ElementAt(Upgrades, index, "the stat upgrades");
}

const UpgradeRankModel& UpgradesModel::GetRankModelByIndex(int index) const {
    return ElementAt(Ranks, index, "the ranks");
}

const BankGoods* BankModel::GetGoodsByPackId(std::string_view packId) const {
    return FindRow(Goods, packId, &BankGoods::PackId);
}

const BankGoods* BankModel::GetGoodsById(std::string_view id) const {
    return FindRow(Goods, id, &BankGoods::Id);
}

const CoreProgressionLevelModel* CoreProgressionModel::GetLevelProgression(int level) const {
    return FindRow(Levels, level, &CoreProgressionLevelModel::Level);
}

} // namespace Ember

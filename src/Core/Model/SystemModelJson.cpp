/*
 * Ties each configuration file to the SystemModel member that it fills, through one table of names
 * and replace functions. A single file goes through ModelFile::Read, while the root document looks
 * up its keys in the same table and can fill several members at once. Either way a member is
 * replaced whole, not merged, so linked rows inside units and heroes are lost until Link runs
 * again.
 */
#include "Core/Model/SystemModel.h"
#include "Engine/Data/Json.h"

namespace Ember {
namespace {

// The member is a template argument so that the lambda captures nothing; only then does it convert
// to the plain function pointer in ModelFile, and the table can be constexpr.
template <auto Member>
constexpr ModelFile File(std::string_view member, std::string_view name) {
    return {member, name, [](const JsonValue& json, SystemModel& model) {
                // The new value is built completely before the assignment, so a document that
                // fails to convert leaves the old member in place.
                model.*Member = JsonAs<std::remove_reference_t<decltype(model.*Member)>>(json);
            }};
}

// The order of the rows is the load order, and the array takes its size from them. The first text
// is matched against keys of the root document, the second names the file.
constexpr std::array Files{
    File<&SystemModel::ExpansionsModel>("ExpansionsModel", "expansions"),
    File<&SystemModel::LocationsModel>("LocationsModel", "locations"),
    File<&SystemModel::LocationsRewardsModel>("LocationsRewardsModel", "location_rewards"),
    File<&SystemModel::BankModel>("BankModel", "bank"),
    File<&SystemModel::TutorialModel>("TutorialModel", "tutorials"),
    File<&SystemModel::CoreModel>("CoreModel", "core_model"),
    File<&SystemModel::CardsModel>("CardsModel", "cards"),
    File<&SystemModel::MetaTabsConfig>("MetaTabsConfig", "meta_tabs"),
    File<&SystemModel::EventBehavioursModel>("EventBehavioursModel", "events_behaviour_config"),
    File<&SystemModel::UpgradesModel>("UpgradesModel", "upgrades"),
    File<&SystemModel::CoreProgressionModel>("CoreProgressionModel", "core_progression"),
    File<&SystemModel::QuestSettingsModel>("QuestSettingsModel", "quests"),
    File<&SystemModel::UnitsConfigs>("UnitsConfigs", "units"),
    File<&SystemModel::UnitsLevelsConfigs>("UnitsLevelsConfigs", "units_levels"),
    File<&SystemModel::GachaConfigs>("GachaConfigs", "core_gacha"),
    File<&SystemModel::AbilitiesConfig>("AbilitiesConfig", "abilities"),
    File<&SystemModel::UnitsAbilitiesConfig>("UnitsAbilitiesConfig", "units_abilities"),
    File<&SystemModel::HeroesConfigs>("HeroesConfigs", "heroes"),
    File<&SystemModel::HeroesLevelsConfigs>("HeroesLevelsConfigs", "heroes_levels"),
    File<&SystemModel::LevelRewardsConfig>("LevelRewardsConfig", "level_rewards"),
    File<&SystemModel::RoundRewardsConfig>("RoundRewardsConfig", "round_rewards"),
    File<&SystemModel::HeroReceiptsConfig>("HeroReceiptsConfig", "hero_receipts"),
    File<&SystemModel::UnitsPortraitsConfig>("UnitsPortraitsConfig", "portraits"),
    File<&SystemModel::UnitsMergeConfig>("UnitsMergeConfig", "merge"),
    File<&SystemModel::AbilitiesMergeConfig>("AbilitiesMergeConfig", "abilities_merge"),
    File<&SystemModel::UnitCardVisualsConfig>("UnitCardVisualsConfig", "unit_card_visuals"),
    File<&SystemModel::CollectionConfig>("CollectionConfig", "collection"),
    File<&SystemModel::MetaGachaConfigs>("MetaGachaConfigs", "meta_gacha"),
    File<&SystemModel::MetaChestConfigs>("MetaChestConfigs", "meta_chests"),
    File<&SystemModel::ProjectilesConfigs>("ProjectilesConfigs", "projectiles"),
    File<&SystemModel::CoreUpgradesConfig>("CoreUpgradesConfig", "upgrades_v2"),
    File<&SystemModel::UnitsLocalizeConfig>("UnitsLocalizeConfig", "units_localize"),
};

} // namespace

std::span<const ModelFile> ModelFiles() {
    // The table has static storage, so the span stays valid for the whole run.
    return Files;
}

void ModelFile::Read(std::string_view text, SystemModel& model) const {
    try {
        // Parsing and converting both sit inside the try, so a JsonError from either gets the file
        // name. Other exceptions pass through unchanged.
        Replace(JsonValue::Parse(text), model);
    } catch (const JsonError& error) {
        throw error.InSource(Name);
    }
}

void ReadJson(const JsonValue& json, SystemModel& model) {
    ReadMember(json, "ABTestModel", model.ABTestModel);
    ReadMember(json, "Levels", model.Levels);
    // These two members have no row in the table and are read by name above; the other keys are
    // matched in any case, so "bankmodel" fills BankModel. A key that matches no row has no effect
    // here.
    ForEachEntry(json, [&model](const std::string& key, const JsonValue& value) {
        for (const ModelFile& file : Files) {
            if (SameKeyInAnyCase(key, file.Member))
                file.Replace(value, model);
        }
    });
}

} // namespace Ember

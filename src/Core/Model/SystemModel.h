#pragma once

#include "Core/Model/Abilities.h"
#include "Core/Model/BankModel.h"
#include "Core/Model/BattleConfigs.h"
#include "Core/Model/DeliveryConfigs.h"
#include "Core/Model/MetaConfigs.h"
#include "Core/Model/TutorialModel.h"
#include "Core/Model/UnitConfigs.h"
#include "Core/Model/Unused/ChoiceEventModels.h"
#include "Core/Model/Unused/RunModeModels.h"

#include <span>
#include <string_view>

namespace Ember {

/// The whole configuration, one member per file. Filled and linked at start-up, and only read from then on.
/// A member whose file is missing stays empty.
struct SystemModel {
    // Out of line: there is a lot to construct, and nearly everything includes this header.
    SystemModel();
    SystemModel(const SystemModel& other);
    SystemModel& operator=(const SystemModel& other);
    ~SystemModel();

    /// Gives every unit and hero its level rows and merge rows. Throws, naming the file, when one of the five tables
    /// is missing or has two rows for one level.
    void Link();

    /// The unit or hero of that id, or null.
    const IUnit* FindUnitOrHero(const std::string& id) const;
    /// The row of a unit or hero for a card level, or null.
    const CardLevelConfig* FindLevel(const std::string& id, int level) const;
    /// The ability of a unit or hero at a card level, before any merge, or null.
    const IAbility* FindAbility(const std::string& id, int level) const;
    /// What a merge level does to a unit's ability, or null.
    const IAbilityModifier* FindAbilityModifier(const std::string& id, int mergeLevel) const;

    Ember::ABTestModel ABTestModel;
    int Levels = 0;
    Ember::ExpansionsModel ExpansionsModel;
    Ember::LocationsModel LocationsModel;
    LocationRewardsModel LocationsRewardsModel;
    Ember::BankModel BankModel;
    TutorialsModel TutorialModel;
    Ember::CoreModel CoreModel;
    Ember::CardsModel CardsModel;
    Ember::MetaTabsConfig MetaTabsConfig;
    Ember::EventBehavioursModel EventBehavioursModel;
    Ember::UpgradesModel UpgradesModel;
    Ember::CoreProgressionModel CoreProgressionModel;
    Ember::QuestSettingsModel QuestSettingsModel;
    Ember::UnitsConfigs UnitsConfigs;
    Ember::UnitsLevelsConfigs UnitsLevelsConfigs;
    Ember::GachaConfigs GachaConfigs;
    Ember::AbilitiesConfig AbilitiesConfig;
    Ember::UnitsAbilitiesConfig UnitsAbilitiesConfig;
    Ember::HeroesConfigs HeroesConfigs;
    Ember::HeroesLevelsConfigs HeroesLevelsConfigs;
    Ember::LevelRewardsConfig LevelRewardsConfig;
    Ember::RoundRewardsConfig RoundRewardsConfig;
    Ember::HeroReceiptsConfig HeroReceiptsConfig;
    Ember::UnitsPortraitsConfig UnitsPortraitsConfig;
    Ember::UnitsMergeConfig UnitsMergeConfig;
    Ember::AbilitiesMergeConfig AbilitiesMergeConfig;
    Ember::UnitCardVisualsConfig UnitCardVisualsConfig;
    Ember::CollectionConfig CollectionConfig;
    Ember::MetaGachaConfigs MetaGachaConfigs;
    Ember::MetaChestConfigs MetaChestConfigs;
    Ember::ProjectilesConfigs ProjectilesConfigs;
    Ember::CoreUpgradesConfig CoreUpgradesConfig;
    Ember::UnitsLocalizeConfig UnitsLocalizeConfig;
};

using ISystemModel = SystemModel;

/// Reads the file "main", whose keys are the root's member names.
void ReadJson(const JsonValue& json, SystemModel& model);

/// Ties a member of the root to the file that fills it.
struct ModelFile {
    std::string_view Member;
    std::string_view Name; // without A/B postfix and extension
    void (*Replace)(const JsonValue& json, SystemModel& model);

    /// Replaces the member by the document. A JsonError names this file.
    void Read(std::string_view text, SystemModel& model) const;
};

/// The 32 files, in the order in which they are loaded. "main" and "ab_test" come before them and are not listed.
std::span<const ModelFile> ModelFiles();

} // namespace Ember

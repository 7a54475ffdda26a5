/*
 * Feeds small JSON texts to the configuration readers and checks what the models then hold. A
 * table of cases goes through ReadFileInto into one shared SystemModel, while the linking test
 * alters a fixture model and calls Link after each change. The ability, level and tutorial tests
 * parse single types with FromJson. Together they fix which records are dropped in silence, which
 * ones throw, and which defaults stand in for absent fields.
 */
#include "Core/Model/LevelConfig.h"
#include "Engine/Base/Names.h"
#include "Engine/Data/Json.h"
#include "Support/Fixture.h"

#include <gmock/gmock.h>

namespace Ember {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// ASSERT_NE returns from this function alone, which must therefore be void; after an unknown name
// the caller goes on with an unchanged model.
void ReadFileInto(SystemModel& model, std::string_view name, std::string_view text) {
    // Held in a local so that the iterator found in it stays valid until Read is done.
    const auto files = ModelFiles();
    const auto file = std::ranges::find(files, name, &ModelFile::Name);
    ASSERT_NE(file, files.end()) << name;
    file->Read(text, model);
}

// The number of cases must equal that of ModelFiles(), so a new model file needs a case here. Some
// checks show more than a copy of the file: the ability under key "k" is found by its Id "t",
// "u_4" is taken as unit "u" at level 4, and the units keep the order of the file, since begin()
// gives "z" ahead of "a".
TEST(Configuration, EveryFileFillsItsMember) {
    struct Case {
        const char* File;
        const char* Text;
        // A plain function pointer is enough as long as the lambdas capture nothing.
        bool (*Holds)(const SystemModel&);
    };
    using M = const SystemModel&;
    // clang-format off
    const Case cases[] = {
        {"expansions", R"({"Expansions": [{"ExpansionId": "location2"}]})", [](M m) {
            const ExpansionModel& pack = m.ExpansionsModel.Expansions.at(0);
            // The text leaves out LevelTrigger and RemoveAfter, so 2 and -1 are their defaults.
            return pack.ExpansionId == ResourceGroup::location2 && pack.LevelTrigger == 2 && pack.RemoveAfter == -1; }},
        {"locations", R"({"Locations": [{"Index": 3, "Difficult": "Hard"}, {"Index": 3}]})", [](M m) {
            // Two rows have Index 3, and the lookup gives the first, the Hard one; an index
            // without a row gives nothing.
            return m.LocationsModel.GetModelByIndex(3)->Difficult == LocationDifficult::Hard &&
                   !m.LocationsModel.GetModelByIndex(0); }},
        {"location_rewards", R"({"LocationsRewards": [{"LocationIndex": 1, "Reward": {"rewards": [{"Type": 7}]}}]})",
         [](M m) { return m.LocationsRewardsModel.GetModelByLocationIndex(1)->Reward.rewards.size() == 1; }},
        {"bank", R"({"Items": [{"Items": [{"Type": "XpStone"}, {"type": 2}, {"Type": 1, "ReceiptType": "Ring"}]}],
                     "Goods": [{"PackId": "p", "Price": 0.99}], "LootBoxes": [{"RarityDropRate": {"Epic": 0.5}}]})", [](M m) {
            // Three items go in and one comes out: the "XpStone" row and the row with the
            // lower-case "type" key are dropped. The third is written back with its Type 1 as
            // "Recipes" and its "Ring" as 4, and its absent Value and Rarity as 0.
            return ToJson(m.BankModel.Items.at(0).Items) == R"([{"Type":"Recipes","Value":0,"Rarity":0,"ReceiptType":4}])" &&
                   m.BankModel.GetGoodsByPackId("p")->IsAvailable() &&
                   m.BankModel.LootBoxes.at(0).RarityDropRate.At(Rarity::Epic) == 0.5f; }},
        {"tutorials", R"({"Tutorials": [{"id": "t"}]})", [](M m) { return m.TutorialModel.Tutorials.at(0).id == "t"; }},
        {"core_model", R"({"MechanicsUnlock": [{"Type": "X2Speed"}]})",
         [](M m) { return m.CoreModel.MechanicsUnlock.at(0).Type == MechanicType::X2Speed; }},
        {"cards", R"({"Cards": [{"TagComponents": [{"SkillTags": ["a"]}]}]})",
         [](M m) { return m.CardsModel.Cards.at(0).TagComponents.at(0).SkillTags.at(0) == "a"; }},
        {"meta_tabs", R"({"MetaTabInfos": [{"MetaTab": 3}]})",
         [](M m) { return m.MetaTabsConfig.MetaTabInfos.at(0).MetaTab == MetaTabs::Home; }},
        {"events_behaviour_config", R"({"EventBehaviours": [{"Type": 22, "Steps": [{"Variants": [{}]}]}]})",
         [](M m) { return m.EventBehavioursModel.EventBehaviours.at(0).Type == ChoiceEventType::Sleeping_Enemy_1; }},
        {"upgrades", R"({"Upgrades": [{"HPValue": 4}]})",
         [](M m) { return m.UpgradesModel.GetUpgradeModelByIndex(0).HPValue == 4 && !m.UpgradesModel.HasRankForLevel(0); }},
        {"core_progression", R"({"CardProbabilities": {"Epic": {}}, "Levels": [{"Level": 2, "Exp": 5}]})",
         [](M m) { return m.CoreProgressionModel.GetLevelProgression(2)->Exp == 5; }},
        {"quests", R"({"QuestModels": [{"Parameters": {"HpComplete": 0.5}}]})",
         [](M m) { return m.QuestSettingsModel.QuestModels.at(0).Parameters.At("HpComplete") == 0.5f; }},
        {"units", R"({"Configs": {"z": {"AttackVfx": "Slam"}, "a": {}}})",
         [](M m) { return m.UnitsConfigs.Configs.begin()->second.AttackVfx == VFXType::Slam; }},
        {"units_levels", R"({"Configs": {"r": {"Health": 1, "LevelUPGold": 2, "Count": 3}}})", [](M m) {
            const UnitLevelConfig& row = m.UnitsLevelsConfigs.Configs.At("r");
            return row.Health == 1 && row.LevelUPGold == 2 && row.Count == 3; }},
        {"core_gacha", R"({"RollPrice": 7})", [](M m) { return m.GachaConfigs.RollPrice == 7; }},
        {"abilities", R"({"Configs": {"k": {"Id": "t", "Type": "Teleport"}}})",
         [](M m) { return m.AbilitiesConfig.Configs.At("t")->IsReady; }},
        {"units_abilities", R"({"Configs": {"u_4": {"AbilityId": "t"}}})",
         [](M m) { return m.FindAbility("u", 4) && !m.FindAbility("u", 3); }},
        {"heroes", R"({"Configs": {"h": {"Rarity": 6}}})", [](M m) { return m.FindUnitOrHero("h")->Rarity == Rarity::Myth; }},
        {"heroes_levels", R"({"Configs": {"r": {"Power": 2}}})",
         [](M m) { return m.HeroesLevelsConfigs.Configs.At("r").Power == 2; }},
        {"level_rewards", R"({"LevelRewards": [{"Rewards": [{"Type": "Chest"}]}]})", [](M m) {
            return m.LevelRewardsConfig.LevelRewards.at(0).Rewards.at(0).Type == LevelReward::LevelRewardType::Chest; }},
        {"round_rewards", R"({"RoundRewards": [{"Type": "HeroBuff", "Probability": 1}]})",
         [](M m) { return m.RoundRewardsConfig.RoundRewards.at(0).Probability == 1; }},
        {"hero_receipts", R"({"Receipts": [{"Units": [{"UnitId": "u", "MergeLevel": 3}]}]})",
         [](M m) { return m.HeroReceiptsConfig.Receipts.at(0).Units.at(0) == ReceiptUnit{"u", 3}; }},
        {"portraits", R"({"Configs": {"u": {"PortraitId": "p"}}})",
         [](M m) { return m.UnitsPortraitsConfig.Configs.At("u").PortraitId == "p"; }},
        {"merge", R"({"Configs": {"r": {"CellPosition": 6}}})",
         [](M m) { return m.UnitsMergeConfig.Configs.At("r").CellPosition == CellPosition::HForm; }},
        {"abilities_merge", R"({"Configs": {"a": {"Id": "u_2", "Type": "Heal"}, "b": {"Id": "u_3", "Type": "Teleport"}}})",
         [](M m) { return m.FindAbilityModifier("u", 2) && !m.FindAbilityModifier("u", 3); }},
        {"unit_card_visuals", R"({"Configs": {"Rare": {"Bg": "b"}}})",
         [](M m) { return m.UnitCardVisualsConfig.Configs.At("Rare").Bg == "b"; }},
        {"collection", R"({"DefaultCollection": {"Heroes": ["h"]}})",
         [](M m) { return m.CollectionConfig.DefaultCollection.Heroes.at(0) == "h"; }},
        {"meta_gacha", R"({"HeroGacha": {"Chests": [{"MaxRolls": 2}]}})",
         [](M m) { return m.MetaGachaConfigs.HeroGacha.Chests.at(0).MaxRolls == 2; }},
        {"meta_chests", R"({"Chests": [{"Rewards": [{"Weight": 2}]}]})",
         [](M m) { return m.MetaChestConfigs.Chests.at(0).Rewards.at(0).Weight == 2; }},
        {"projectiles", R"({"Configs": {"SquirrelArrow": {"Speed": 3}}})",
         [](M m) { return m.ProjectilesConfigs.Configs.At(static_cast<ProjectileType>(34)).Speed == 3; }},
        {"upgrades_v2", R"({"Gacha": {"Levels": [{"Level3Weight": 1}]}})",
         [](M m) { return m.CoreUpgradesConfig.Gacha.Levels.at(0).Level3Weight == 1; }},
        {"units_localize", R"({"Configs": {"u": {"NameKey": "n"}}})",
         [](M m) { return m.UnitsLocalizeConfig.Configs.At("u").NameKey == "n"; }},
    };
    // clang-format on
    ASSERT_EQ(std::size(cases), ModelFiles().size());

    // A file replaces what "main" gave its member.
    auto model = FromJson<SystemModel>(R"({"CollectionConfig": {"DefaultCollection": {"Heroes": ["from main"]}}})");
    // The cases share one model and run in table order: "units_abilities" refers to ability "t",
    // which the "abilities" case has loaded by then.
    for (const Case& test : cases) {
        ReadFileInto(model, test.File, test.Text);
        EXPECT_TRUE(test.Holds(model)) << test.File;
    }
    // An array is refused as a Radius, and the message names the file first and then the path down
    // to the value.
    EXPECT_THAT([&] { ReadFileInto(model, "units", R"({"Configs": {"u": {"Radius": []}}})"); },
                ThrowsMessage<JsonError>(HasSubstr("units: Configs.u.Radius")));
}

TEST(Configuration, LinkingGoesByExactIdsAndNamesABadTable) {
    SystemModel model = FixtureModel();
    // Ids compare by exact case: with this row under "Bow", the unit "bow" has no level 2 after
    // linking.
    model.UnitsLevelsConfigs.Configs.At("bow_2").UnitId = "Bow";
    model.Link();
    EXPECT_EQ(model.FindLevel("bow", 2), nullptr);
    EXPECT_EQ(model.FindLevel("king", 2)->Health, 2000);
    EXPECT_EQ(model.FindUnitOrHero("king")->MergeConfigs.size(), 1u);

    // Moves the level 2 row onto level 1, so that two merge rows claim the same unit and level.
    model.UnitsMergeConfig.Configs.At("bow_2").Level = 1;
    EXPECT_THAT([&] { model.Link(); }, ThrowsMessage<std::runtime_error>(HasSubstr("\"merge\" has two rows")));
    // The merge clash is still in place, so this error shows that a missing table is reported
    // ahead of a clash.
    model.HeroesLevelsConfigs = {};
    EXPECT_THAT([&] { model.Link(); }, ThrowsMessage<std::runtime_error>(HasSubstr("\"heroes_levels\" is missing")));
}

// An entry with an unknown or absent type is skipped, not refused: "b", "d" and "e" vanish. The
// text "7" is read as the number of AbilityType::Heal. The result is keyed by Id, hence "a" and
// "c" where the file has "1" and "3".
TEST(Abilities, TheTypeKeyIsInAnyCaseButItsValueIsExact) {
    const auto read = [](const char* entries) {
        // In fmt a doubled brace stands for a single one, so the entries land inside {"Configs":
        // {...}}.
        return FromJson<AbilitiesConfig>(fmt::format(R"({{"Configs": {{{}}}}})", entries)).Configs;
    };
    const auto abilities = read(R"("1": {"Id": "a", "type": "Heal"}, "2": {"Id": "b", "Type": "heal"},
                                   "3": {"Id": "c", "Type": "7"}, "4": {"Id": "d", "Type": "None"}, "5": {"Id": "e"})");
    EXPECT_THAT(abilities, testing::ElementsAre(testing::Key("a"), testing::Key("c")));
    EXPECT_EQ(abilities.At("c")->Type, AbilityType::Heal);

    // These throw: an entry that is no object, one with a type but no Id, and two entries with one
    // Id. The Id becomes the key, so it has to be there and be unique.
    for (const char* bad :
         {R"("1": 5)", R"("1": {"Type": 7})", R"("1": {"Id": "a", "Type": 7}, "2": {"Id": "a", "Type": 1})"})
        EXPECT_THROW(read(bad), JsonError) << bad;
}

// The parsed ability is a temporary that is gone after the first statement, so the clone must
// stand on its own. The cast back throws if Clone gave another type, and ToJson then writes the
// fields of Ability. One JSON text serves the different abilities because fields that a type lacks
// are ignored.
template <class Ability>
std::string Merged(const IAbilityModifier& modifier) {
    const auto clone = FromJson<Ability>(R"({"Attack": 10, "AOERadius": 2.5, "AOEAngle": 90, "Range": 7, "Width": 1,
                                             "Heal": 10, "Distance": 3})")
                           .Clone();
    clone->Merge(modifier);
    return ToJson(dynamic_cast<const Ability&>(*clone));
}

// The product is taken in float and then rounded up. As 1.2f lies slightly above 1.2, ten times it
// in double would be just over 12 and go up to 13; in float it comes to 12 and stays there.
// Rounding also applies at a factor of 1, which turns the radius 2.5 into 3.0.
TEST(Abilities, AMergeRoundsASinglePrecisionProductUp) {
    const char* mods = R"({"AttackMod": 1.2, "AOERadiusMod": 1, "AOEAngleMod": 1.5, "RangeMod": 1.1, "WidthMod": 2,
                           "HealMod": 1.25, "DistanceMod": 2})";
    EXPECT_THAT(Merged<SuicideAbility>(FromJson<SuicideModifier>(mods)), HasSubstr(R"("Attack":12,"AOERadius":3.0)"));
    EXPECT_THAT(Merged<WhirlwindAbility>(FromJson<WhirlwindModifier>(mods)),
                HasSubstr(R"("Attack":12,"AOERadius":3.0)"));
    EXPECT_THAT(Merged<AOEBlastAbility>(FromJson<AOEBlastModifier>(mods)), HasSubstr(R"("Attack":12,"AOERadius":3.0)"));
    EXPECT_THAT(Merged<BladeSweepAbility>(FromJson<BladeSweepModifier>(mods)),
                HasSubstr(R"(12,"AOERadius":3.0,"AOEAngle":135)"));
    // 7 times 1.1 is 7.7 and goes up to 8; 1 times 2 is whole already.
    EXPECT_THAT(Merged<PiercingArrowAbility>(FromJson<PiercingArrowModifier>(mods)),
                HasSubstr(R"(12,"Range":8,"Width":2)"));
    // 10 times 1.25 is 12.5, so Heal goes up to 13.
    EXPECT_THAT(Merged<HealAbility>(FromJson<HealModifier>(mods)), HasSubstr(R"("Heal":13,"Distance":6)"));
    // A modifier made for another ability changes nothing, not even by rounding: the radius stays
    // 2.5.
    EXPECT_THAT(Merged<AOEBlastAbility>(FromJson<HealModifier>(mods)), HasSubstr(R"("Attack":10,"AOERadius":2.5)"));
}

// The count is taken from the Waves list, so the 9 in the file gives way to 3. The position maps
// go by a wave's Index, and a later wave replaces an earlier one there: "old" is gone from index
// 0.
TEST(LevelFile, CountsItsWavesAndListsEnemiesByWaveIndex) {
    const LevelConfig level = FromJson<LevelFile>(R"({"levelconfig": {"WavesCount": 9, "Waves": [
        {"Index": 0, "Units": [{"Name": "old"}]},
        {"Index": 0, "Units": [{"Name": "bow", "ZoneIndex": 7}], "Reward": {"rewards": [{"Type": 1}]}},
        {"Index": 2, "Heroes": [{"Name": "king"}]}]}})")
                                  .LevelConfig;
    EXPECT_EQ(level.WavesCount, 3);
    ASSERT_EQ(level.UnitsWithPositions.At(0).size(), 1u);
    EXPECT_EQ(level.UnitsWithPositions.At(0)[0].ZoneIndex, 7);
    // Index 2 has an entry although its wave lists no units, so a lookup for a wave of heroes
    // alone does not fail.
    EXPECT_TRUE(level.UnitsWithPositions.At(2).empty());
    // The file gives the hero no wave of its own; the 2 comes from the Index of the wave around
    // it.
    EXPECT_EQ(level.HeroesWithPositions.At(2).at(0).WaveIndex, 2);
    // These are places in the list, not wave indexes: place 1 is the second wave with Index 0, so
    // the replaced wave still has its place.
    EXPECT_TRUE(level.Waves[1].Reward && !level.Waves[2].Reward);
}

TEST(TutorialFile, ChoosesConditionsAndHighlightsByType) {
    const auto tutorial = FromJson<TutorialModel>(R"({
        "startConditions": [{"type": "uiPanel", "id": "shop", "loadedExpansions": ["vfx"]}, {"type": 9}, {"type": "custom"}],
        "steps": [{"completeCondition": {"type": "timeOut", "target": 1.5}, "highlights": [
            {"type": "world"}, {"type": "Gui"}, {}, {"type": "geometry", "position": {"x": 1, "z": 3}, "hand": {"rotation": 90}}]}]})");
    // Three conditions go in and two remain; the third is left out without an error.
    ASSERT_EQ(tutorial.startConditions.size(), 2u);
    EXPECT_EQ(dynamic_cast<UiPanelStartCondition&>(*tutorial.startConditions[0]).id, "shop");
    const Step& step = tutorial.steps.at(0);
    // The file has a number here, which is kept as text.
    EXPECT_EQ(step.completeCondition.target, "1.5");
    // Of four highlights the geometry one stays. An entry without a type is dropped here, whereas
    // a start condition without one throws, as the loop at the end shows.
    ASSERT_EQ(step.highlights.size(), 1u);
    const auto& highlight = dynamic_cast<GeometryHighlight&>(*step.highlights[0]);
    // The absent y becomes 0. The hand below exists because the file has one, with scale 1 by
    // default; the file has no arrow, so none is made.
    EXPECT_EQ(highlight.position, Vec3(1, 0, 3));
    EXPECT_TRUE(highlight.hand && highlight.hand->scale == 1 && !highlight.arrow);

    for (const char* bad : {R"([{}])", R"([{"type": "weather"}])"})
        EXPECT_THROW(FromJson<StartConditions>(bad), JsonError);
}

} // namespace
} // namespace Ember

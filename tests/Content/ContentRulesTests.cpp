/*
 * Checks the rules that tie the shipped tables to one another, which reading any single table
 * would not reveal. The fixture joins units and heroes into one map by id; the tests walk that
 * map, or go through ForEachRow when a rule concerns card levels. Ranges, merges, recipes, chests,
 * the new player's state and the waves are checked as data, and the last test plays the first
 * level in a headless battle. Fixed totals such as the 18 fighters have to be changed together
 * with the content.
 */
#include "App/GameContent.h"
#include "Core/Game/DeckController.h"
#include "Core/Rewards/Rewards.h"
#include "Core/User/UserData.h"
#include "Engine/Data/Json.h"
#include "Game/Gameplay/Headless/HeadlessBattle.h"
#include "Support/ShippedContent.h"

#include <gmock/gmock.h>

#include <set>

// A wave has no time limit, so most breaches of these rules would hang a battle. docs/content.md explains them.
namespace Ember {
namespace {

using testing::Each;
using testing::SizeIs;

// Cards have rows for levels 1 to 10, and the last of them has no further upgrade.
constexpr int CardLevels = 10;
// Rows of merge data that a unit has, counted from 1; a hero has one. It also sets the limit for a
// hero's selling price.
constexpr int MergeLevels = 3;
// Zone indices run from 0 to 19.
constexpr int Zones = 20;

class ContentRules : public testing::Test {
protected:
    // emplace keeps the first entry of an id. A hero with a unit's id would therefore be left out,
    // and the roster's count would come up short.
    ContentRules() {
        for (const auto& [id, unit] : _model.UnitsConfigs.Configs)
            _fighters.emplace(id, &unit);
        for (const auto& [id, hero] : _model.HeroesConfigs.Configs)
            _fighters.emplace(id, &hero);
    }

    bool IsUnit(const std::string& id) const { return _model.UnitsConfigs.Configs.Contains(id); }
    bool IsHero(const std::string& id) const { return _model.HeroesConfigs.Configs.Contains(id); }

    /// Runs `check(definition, row)` for every card level of every unit and hero.
    template <class Check>
    void ForEachRow(Check check) const {
        // A missing row ends the whole walk, while an ASSERT or return inside check leaves just
        // that row. The trace adds the fighter and level to failures raised within check.
        for (const auto& [id, fighter] : _fighters) {
            for (int level = 1; level <= CardLevels; ++level) {
                SCOPED_TRACE(fmt::format("{} at level {}", id, level));
                const CardLevelConfig* row = _model.FindLevel(id, level);
                ASSERT_NE(row, nullptr);
                check(*fighter, *row);
            }
        }
    }

    const ShippedContent _content{GameContent::BuiltFolder()};
    const SystemModel& _model = _content.Model;
    // Points into _model's tables, and is filled in the constructor's body, when the members above
    // are ready.
    std::map<std::string, const IUnit*> _fighters;
};

TEST_F(ContentRules, TheRosterIsComplete) {
    std::map<UpgradeType, int> unitsByClass;
    for (const auto& [id, unit] : _model.UnitsConfigs.Configs)
        ++unitsByClass[unit.UpgradeType];
    // Three classes of four make 12 units, which leaves 6 of the 18 fighters to be heroes.
    EXPECT_THAT(unitsByClass, testing::AllOf(SizeIs(3), Each(testing::Pair(testing::_, 4))));
    EXPECT_THAT(_fighters, SizeIs(18));

    std::set<AbilityType> abilities;
    for (const auto& [id, fighter] : _fighters) {
        EXPECT_EQ(fighter->Id, id);
        if (const IAbility* ability = _model.FindAbility(id, 1)) {
            abilities.insert(ability->Type);
            // Compares two truths, so it fails both for a second teleporting fighter and for an
            // assassin with another ability.
            EXPECT_EQ(ability->Type == AbilityType::Teleport, id == "assassin");
        }
    }
    EXPECT_THAT(abilities, SizeIs(7));
}

TEST_F(ContentRules, EveryFighterCanReachAndHurtEveryOther) {
    // The target with the smallest radius is the hardest to reach, so the range check below uses
    // it for all. The start value of 1 cannot survive in valid content, where no radius exceeds
    // 0.5.
    float smallestRadius = 1;
    for (const auto& [id, fighter] : _fighters)
        smallestRadius = std::min(smallestRadius, fighter->Radius);
    const auto& projectiles = _model.ProjectilesConfigs.Configs;
    EXPECT_TRUE(projectiles.Contains(ProjectileType::Default));
    for (const auto& [type, projectile] : projectiles)
        EXPECT_GT(projectile.Speed, 0) << EnumName(type);

    ForEachRow([&](const IUnit& fighter, const CardLevelConfig& row) {
        EXPECT_LE(fighter.Radius, 0.5f);
        EXPECT_GE(row.AttackRange, 0.9f * fighter.Radius);
        // If the smallest radius were 0.3, for instance, a range of 0.4 would fall short and 0.41
        // would do.
        EXPECT_GT(row.AttackRange + smallestRadius, 0.7072f);
        for (const float value : {row.MoveSpeed, row.AttackSpeed, row.Power, float(row.Health), float(row.Attack)})
            EXPECT_GT(value, 0);
        const bool isRanged = fighter.AttackType == AttackType::Range;
        // The distance that a splash has to make up for: a projectile's start height for a ranged
        // fighter, the attack range for a melee one. With a start height of 1 the radius must be
        // at least 1.5. A radius of 0 means no splash and is exempt.
        const float toCover = isRanged ? projectiles.At(fighter.ProjectileType).StartHeight : row.AttackRange;
        if (row.AOERadius != 0)
            EXPECT_GE(row.AOERadius, toCover + 0.5f);
        // Levels 1 to 9 need a price in fragments, and level 10 must have none.
        EXPECT_EQ(row.LevelUPFragment > 0, row.Level < CardLevels);
    });
}

TEST_F(ContentRules, AbilitiesSuitTheirOwnersAtEveryLevel) {
    ForEachRow([&](const IUnit& fighter, const CardLevelConfig& row) {
        const IAbility* ability = _model.FindAbility(fighter.Id, row.Level);
        // An ability has to exist at all card levels or at none; level 1 is the measure for the
        // others.
        ASSERT_EQ(ability != nullptr, _model.FindAbility(fighter.Id, 1) != nullptr);
        if (!ability)
            return;
        using enum AbilityType;
        if (ability->Type == Suicide || ability->Type == Whirlwind || ability->Type == BladeSweep)
            EXPECT_EQ(fighter.AttackType, AttackType::Melee);
        // The blast has to reach at least as far as the fighter's range and the ability's own
        // range put together.
        if (const auto* blast = dynamic_cast<const SuicideAbility*>(ability))
            EXPECT_GE(blast->AOERadius, row.AttackRange + blast->AttackRange);
        if (const auto* heal = dynamic_cast<const HealAbility*>(ability)) {
            // Takes the best defence among units of the same card level, the worst case for the
            // healer's attack.
            int armour = 0;
            for (const auto& [id, unit] : _model.UnitsConfigs.Configs)
                armour = std::max(armour, unit.LevelConfigs.At(row.Level).Defense);
            // Counts the hits that fit in one cooldown: the first after AttackSpeed, then one for
            // each full AttackSpeed plus AttackCountdown, with the cast dropping the fraction.
            // With a cooldown of 10, a speed of 1 and a countdown of 1.5 that is 1 + int(9 / 2.5)
            // = 4. An attack of 50 against a defence of 20 then deals 120, and the heal must stay
            // below that.
            const int hits =
                1 + static_cast<int>((heal->Cooldown - row.AttackSpeed) / (row.AttackSpeed + row.AttackCountdown));
            EXPECT_GT(hits * (row.Attack - armour), heal->Heal) << "two armies of these could heal for ever";
        }
    });
}

TEST_F(ContentRules, MergeRowsFitTheirFormationsAndCancelNothing) {
    using enum CellPosition;
    // The number of fighters that each formation can hold. at() throws for a formation not listed,
    // so a new one must be added here too.
    const std::map<CellPosition, int> room{
        {CenterSingle, 1},       {HorizontalLine, 3},   {VerticalLine, 3}, {Cross, 5},
        {TwoHorizontalLines, 6}, {TwoVerticalLines, 6}, {HForm, 7},        {Full, 9}};
    for (const auto& [id, fighter] : _fighters) {
        SCOPED_TRACE(id);
        const int highest = IsHero(id) ? 1 : MergeLevels;
        ASSERT_THAT(fighter->MergeConfigs, SizeIs(highest));
        for (int level = 1; level <= highest; ++level) {
            const UnitMergeConfig& row = fighter->MergeConfigs.At(level);
            EXPECT_TRUE(row.Count >= 1 && row.Count <= room.at(row.CellPosition));
            // One zero factor makes the whole product zero, so a single check covers the four
            // multipliers.
            EXPECT_GT(row.AttackMod * row.DefenseMod * row.HealthMod * row.PowerMod, 0);
            // The limit doubles with each merge level. At a roll price of 10 a unit must sell for
            // less than 10, 20 and 40 at levels 1, 2 and 3, and a hero for less than 80, so
            // rolling and selling brings no profit.
            EXPECT_LT(row.SellPrice, _model.GachaConfigs.RollPrice << (IsHero(id) ? MergeLevels : level - 1));

            const IAbility* ability = _model.FindAbility(id, 1);
            // A modifier is required from merge level 2 on, so heroes, with their single level,
            // never need one. Teleport is exempt.
            if (level == 1 || !ability || ability->Type == AbilityType::Teleport)
                continue;
            ASSERT_NE(_model.FindAbilityModifier(id, level), nullptr);
            EXPECT_EQ(_model.FindAbilityModifier(id, level)->Type, ability->Type);
        }
    }
}

TEST_F(ContentRules, NoMergeZeroesAnAbility) {
    // The modifiers are told apart by their concrete type, as each has multipliers of its own. The
    // last cast is to a reference and throws for an unknown type, so a new kind of modifier fails
    // here until its multipliers are listed.
    const auto multipliers = [](const IAbilityModifier* modifier) -> std::vector<float> {
        if (const auto* m = dynamic_cast<const SuicideModifier*>(modifier))
            return {m->AttackMod, m->AOERadiusMod};
        if (const auto* m = dynamic_cast<const WhirlwindModifier*>(modifier))
            return {m->AttackMod, m->AOERadiusMod};
        if (const auto* m = dynamic_cast<const BladeSweepModifier*>(modifier))
            return {m->AttackMod, m->AOERadiusMod, m->AOEAngleMod};
        if (const auto* m = dynamic_cast<const AOEBlastModifier*>(modifier))
            return {m->AttackMod, m->AOERadiusMod};
        if (const auto* m = dynamic_cast<const PiercingArrowModifier*>(modifier))
            return {m->AttackMod, m->RangeMod, m->WidthMod};
        const auto& heal = dynamic_cast<const HealModifier&>(*modifier);
        return {heal.HealMod, heal.DistanceMod};
    };
    for (const auto& [id, modifier] : _model.AbilitiesMergeConfig.Configs)
        EXPECT_THAT(multipliers(modifier.get()), Each(testing::Ge(1))) << id;
}

TEST_F(ContentRules, EveryHeroHasOneRecipeAndTheFirstDeckCanMakeOne) {
    const DefaultCollection& defaults = _model.CollectionConfig.DefaultCollection;
    const std::set<std::string> deck(defaults.Units.begin(), defaults.Units.end());
    // The set drops repeats, so a unit that stands in the deck twice makes this count too small.
    EXPECT_THAT(deck, SizeIs(DeckController::DeckMaxCount));
    EXPECT_TRUE(std::ranges::all_of(deck, [&](const std::string& id) { return IsUnit(id); }));

    std::set<std::string> heroes, withinReach;
    for (const HeroReceipt& recipe : _model.HeroReceiptsConfig.Receipts) {
        // insert reports false for an id already present, so a second recipe for the same hero
        // fails. The ingredients below use the same trick.
        EXPECT_TRUE(IsHero(recipe.HeroId) && heroes.insert(recipe.HeroId).second) << recipe.Id;
        std::set<std::string> ingredients;
        for (const ReceiptUnit& unit : recipe.Units)
            EXPECT_TRUE(IsUnit(unit.UnitId) && unit.MergeLevel == 3 && ingredients.insert(unit.UnitId).second)
                << recipe.Id;
        EXPECT_FALSE(ingredients.empty());
        // includes needs both ranges sorted, which a std::set guarantees.
        if (std::ranges::includes(deck, ingredients))
            withinReach.insert(recipe.HeroId);
    }
    // The ids are distinct and all belong to heroes, so an equal count means that no hero lacks a
    // recipe.
    EXPECT_THAT(heroes, SizeIs(_model.HeroesConfigs.Configs.size()));
    EXPECT_FALSE(withinReach.empty());
    // The starting heroes are exactly those that the starting deck can make, no more and no fewer.
    EXPECT_THAT(defaults.Heroes, testing::UnorderedElementsAreArray(withinReach));
}

TEST_F(ContentRules, ChestsCanGiveEveryCardOfTheirKindAndAreNeverEmpty) {
    const MetaGachaConfigs& shop = _model.MetaGachaConfigs;
    std::set<std::string> cards;
    for (const MetaGachaConfig* chest : {&shop.UnitGacha, &shop.HeroGacha}) {
        // The maximum has to lie above the minimum: 1 and 2 pass, 1 and 1 do not.
        EXPECT_TRUE(chest->MinRolls >= 1 && chest->MaxRolls > chest->MinRolls);
        for (const MetaGachaGroupConfig& group : chest->Chests) {
            SCOPED_TRACE(group.ChestId);
            EXPECT_TRUE(group.Weight > 0 && group.MinRolls >= 1 && group.MaxRolls > group.MinRolls);
            const auto pool = std::ranges::find(_model.MetaChestConfigs.Chests, group.ChestId, &MetaChestConfig::Id);
            // Has to stop the test, since pool is dereferenced next and the end iterator must not
            // be.
            ASSERT_NE(pool, _model.MetaChestConfigs.Chests.end());
            EXPECT_FALSE(pool->Rewards.empty());
            for (const MetaChestRewardConfig& card : pool->Rewards) {
                EXPECT_TRUE(card.Weight > 0 && (chest == &shop.HeroGacha ? IsHero(card.UnitId) : IsUnit(card.UnitId)));
                cards.insert(card.UnitId);
            }
        }
    }
    // Repeats across chests count once, so reaching the size of the roster means that every
    // fighter can be drawn.
    EXPECT_THAT(cards, SizeIs(_fighters.size()));
}

TEST_F(ContentRules, TheTablesHaveTheShapesThatTheScreensAssume) {
    // The tolerance allows for rounding, as fractions such as 0.1 have no exact binary form.
    for (const CoreUpgradesGachaStat& odds : _model.CoreUpgradesConfig.Gacha.Levels)
        EXPECT_NEAR(odds.Level1Weight + odds.Level2Weight + odds.Level3Weight, 1, 1e-6);

    EXPECT_GE(_model.LevelRewardsConfig.LevelRewards.size(), 30u);
    // Levels must equal their positions, starting from 0 without gaps. Locations and fight speeds
    // are held to the same rule below.
    for (int level = 0; const LevelReward& stop : _model.LevelRewardsConfig.LevelRewards) {
        EXPECT_EQ(stop.Level, level++);
        ASSERT_THAT(stop.Rewards, SizeIs(1));
        EXPECT_TRUE(stop.Rewards[0].Type == LevelReward::LevelRewardType::Gold && stop.Rewards[0].Amount > 0);
    }

    EXPECT_EQ(_model.MetaTabsConfig.MetaTabInfos.at(2).MetaTab, MetaTabs::Home);
    // One rank more than there are upgrades: 4 upgrades, for instance, need 5 ranks.
    EXPECT_THAT(_model.UpgradesModel.Ranks, SizeIs(_model.UpgradesModel.Upgrades.size() + 1));
    EXPECT_THAT(_model.LocationsModel.Locations, SizeIs(5));
    for (int index = 0; const LocationModel& location : _model.LocationsModel.Locations)
        EXPECT_EQ(location.Index, index++);
    // A mechanic available from the first location must not be set to show an unlock.
    for (const MechanicUnlockModel& mechanic : _model.CoreModel.MechanicsUnlock)
        EXPECT_FALSE(mechanic.ShowUnlock && mechanic.LocationIndex == 0);
    EXPECT_FALSE(_model.CoreModel.FightSpeedMultipliers.empty());
    for (int index = 0; const FightSpeedMultiplier& speed : _model.CoreModel.FightSpeedMultipliers)
        EXPECT_EQ(speed.Index, index++);
}

/// Whether the key stands anywhere in the document, as a member of a member named `parent` when one is given.
bool HoldsKey(const JsonValue& json, std::string_view key, std::string_view parent, bool isUnder) {
    // Items of an array inherit isUnder unchanged, so objects in a list named `parent` count as
    // standing directly under it.
    if (json.IsArray())
        return std::ranges::any_of(json.AsArray(),
                                   [&](const JsonValue& item) { return HoldsKey(item, key, parent, isUnder); });
    if (!json.IsObject())
        return false;
    for (const auto& [name, member] : json.AsObject()) {
        if (name == key && isUnder)
            return true;
        // The flag is worked out anew for each member, so just the direct members of `parent`
        // match. Looking for Units under Deck finds {"Deck": {"Units": []}} but not {"Deck": {"X":
        // {"Units": []}}}.
        if (HoldsKey(member, key, parent, parent.empty() || name == parent))
            return true;
    }
    return false;
}

// Starts the search at the root, which has no name: a key at the top level counts when no parent
// is asked for and is passed over when one is.
bool HoldsKey(const JsonValue& json, std::string_view key, std::string_view parent = {}) {
    return HoldsKey(json, key, parent, parent.empty());
}

TEST_F(ContentRules, ANewPlayerHasBaseStatsButNoCardsOrLanguageYet) {
    const JsonValue state = JsonValue::Parse(_content.ReadConfig("state"));
    for (const char* part : {"LanguagesData", "StatisticData", "UserCurrencyData", "Unit"})
        EXPECT_NE(state.Find(part), nullptr) << part;
    // Both documents are searched, since the second is laid over the first and could bring in a
    // key that the first leaves out.
    for (const JsonValue& document : {state, JsonValue::Parse(_content.ReadConfig("fill_state"))}) {
        EXPECT_FALSE(HoldsKey(document, "CurrentLanguage"));
        EXPECT_FALSE(HoldsKey(document, "Units", "Deck"));
        EXPECT_FALSE(HoldsKey(document, "Units", "Collection"));
    }

    const auto user = ParseUserData(_content.ReadConfig("state"), "state");
    // Has to follow the parsing of the state, as it fills the user data made there.
    FillFromJson(_content.ReadConfig("fill_state"), *user);
    for (const StatName stat : {StatName::Damage, StatName::MaxHealth, StatName::Protection})
        EXPECT_GT(user->Unit.BaseStatsData.Get(stat), 0);
    EXPECT_FALSE(user->GameData.Deck.IsFilled || user->GameData.Collection.IsFilled);
    EXPECT_EQ(user->CurrentLanguage(), "");
}

TEST_F(ContentRules, EveryWaveHasEnemiesThatExistOnZonesOfTheirOwnAndPays) {
    EXPECT_EQ(_content.Levels.front().WavesCount, 3);
    EXPECT_EQ(_content.Levels.back().WavesCount, 10);
    for (int number = 0; const LevelConfig& level : _content.Levels) {
        SCOPED_TRACE(fmt::format("level {}", number++));
        // Gathers the kinds of reward over the whole level. A single wave need not pay all three,
        // but the level must, and it may pay no other kind.
        std::set<RewardType> paid;
        for (int index = 0; const WaveConfig& wave : level.Waves) {
            EXPECT_EQ(wave.Index, index++);
            // Shared by the units and heroes of one wave, so a hero cannot be placed in a zone
            // that a unit already takes.
            std::set<int> zones;
            for (const auto* entries : {&wave.Units, &wave.Heroes}) {
                for (const UnitWaveConfig& enemy : *entries) {
                    // The list being walked decides which table the name must come from. It stops
                    // the test on an unknown name before the lookups below rely on it.
                    ASSERT_TRUE(entries == &wave.Units ? IsUnit(enemy.Name) : IsHero(enemy.Name)) << enemy.Name;
                    EXPECT_NE(_model.FindLevel(enemy.Name, enemy.Level), nullptr);
                    EXPECT_TRUE(_fighters.at(enemy.Name)->MergeConfigs.Contains(enemy.MergeLevel));
                    EXPECT_TRUE(enemy.ZoneIndex >= 0 && enemy.ZoneIndex < Zones &&
                                zones.insert(enemy.ZoneIndex).second);
                }
            }
            EXPECT_FALSE(zones.empty());
            // value() throws when a wave has no reward, which fails the test as well.
            for (const RewardPtr& reward : wave.Reward.value().rewards)
                paid.insert(reward->Type());
        }
        EXPECT_EQ(paid, (std::set{RewardType::gold, RewardType::Unit_Keys, RewardType::Hero_Keys}));
    }
}

TEST_F(ContentRules, TheFirstLevelIsWonByRollingAlone) {
    // With all four skills off, the player is left with nothing but rolling.
    constexpr PlayerSkill Beginner{.Merges = false, .Summons = false, .Upgrades = false, .Arranges = false};
    // Fixed seeds make the result repeatable, and three of them keep it from resting on one lucky
    // run. Each seed gets a battle of its own.
    for (const std::uint64_t seed : {1u, 2u, 3u})
        EXPECT_TRUE(HeadlessBattle(_model, seed).Play(_content.Levels.front(), Beginner).IsWin) << seed;
}

} // namespace
} // namespace Ember

/*
 * Defines plain data records for cards, level progression and the state of a run, with
 * Boost.Describe lists that let generic code walk their fields. Cards are the shared piece: the
 * card lists and the saved run both embed CardModel by value, and CardRarity links a level row to
 * the probability table. A field missing from a describe list compiles but stays invisible to that
 * generic code.
 */
#pragma once

#include "Core/Model/StatName.h"
#include "Engine/Base/OrderedMap.h"

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

// Records of the older run mode: skill cards, experience levels and a saved run. Files and saves still carry them.
namespace Ember {

// Not interchangeable with Rarity: Common is 0 here and 1 there, and the fifth name is Legendary
// instead of Legend. A cast between the two would be off by one, turning Uncommon (1) into Common
// (1).
enum class CardRarity { Common, Uncommon, Rare, Epic, Legendary };
BOOST_DESCRIBE_ENUM(CardRarity, Common, Uncommon, Rare, Epic, Legendary)

enum class CardUseType { None, Passive, Active };
BOOST_DESCRIBE_ENUM(CardUseType, None, Passive, Active)

enum class CardType { Stat, Skill, SkillUpgrade };
BOOST_DESCRIBE_ENUM(CardType, Stat, Skill, SkillUpgrade)

enum class CardViewType { Give, Take };
BOOST_DESCRIBE_ENUM(CardViewType, Give, Take)

struct TagComponents {
    std::vector<std::string> SkillTags;
};
BOOST_DESCRIBE_STRUCT(TagComponents, (), (SkillTags))

struct CardModel {
    std::string Id;
    std::string Name;
    // The empty braces on these three enums matter: without them a default-made card would hold
    // indeterminate values instead of Common, None and Stat.
    CardRarity Rarity{};
    CardUseType UseType{};
    CardType Type{};
    OrderedMap<std::string, float> Stats; // by the name of a StatName; other keys are carried along
    std::string NameLocale;
    std::string DescriptionLocale;
    std::string IconKey;
    bool Infinity = false;
    std::vector<int> ForFirstShow;
    std::vector<std::string> ConditionCards;
    std::vector<int> ConditionLocations;
    int Weight = 0;
    int Level = 0;
    float Duration = 0;
    float Countdown = 0;
    std::string SkillId;
    int Power = 0;
    // The Ember:: prefix is needed because the field has the same name as its type.
    std::vector<Ember::TagComponents> TagComponents;
};
BOOST_DESCRIBE_STRUCT(CardModel, (),
                      (Id, Name, Rarity, UseType, Type, Stats, NameLocale, DescriptionLocale, IconKey, Infinity,
                       ForFirstShow, ConditionCards, ConditionLocations, Weight, Level, Duration, Countdown, SkillId,
                       Power, TagComponents))

struct CardsModel {
    std::vector<CardModel> Cards;
    std::vector<CardModel> PlaceholderCards;
};
BOOST_DESCRIBE_STRUCT(CardsModel, (), (Cards, PlaceholderCards))

struct CardProbability {
    float CommonProbability = 0;
    float EpicProbability = 0;
    float LegendaryProbability = 0;
};
BOOST_DESCRIBE_STRUCT(CardProbability, (), (CommonProbability, EpicProbability, LegendaryProbability))

struct CoreProgressionLevelModel {
    int Level = 0;
    // 64 bits wide, like CurrentEarnExp in the saved run; passing either through an int would lose
    // values above 2,147,483,647.
    std::int64_t Exp = 0;
    CardRarity CardsRarity{};
};
BOOST_DESCRIBE_STRUCT(CoreProgressionLevelModel, (), (Level, Exp, CardsRarity))

struct CoreProgressionModel {
    OrderedMap<CardRarity, CardProbability> CardProbabilities;
    std::vector<CoreProgressionLevelModel> Levels;

    /// The first row of that level, or null.
    const CoreProgressionLevelModel* GetLevelProgression(int level) const;
};
// Describes the two data fields alone; GetLevelProgression is computed from them and is not part
// of the description.
BOOST_DESCRIBE_STRUCT(CoreProgressionModel, (), (CardProbabilities, Levels))

struct SavedRunData {
    bool IsSaved = false;
    std::string CurrentCellID;
    float CurrentAttack = 0;
    float CurrentProtection = 0;
    float CurrentHp = 0;
    float CurrentMaxHp = 0;
    int CurrentEarnMeta = 0;
    std::int64_t CurrentEarnExp = 0;
    StatTable BaseStatsData;
    // Full copies of the cards instead of ids, so a saved run keeps the values its cards had when
    // they were stored.
    std::vector<CardModel> HoldCards;
    std::vector<CardModel> ToUseCards;
    int CurrentLevel = 0;
    int Roll = 0;
};
BOOST_DESCRIBE_STRUCT(SavedRunData, (),
                      (IsSaved, CurrentCellID, CurrentAttack, CurrentProtection, CurrentHp, CurrentMaxHp,
                       CurrentEarnMeta, CurrentEarnExp, BaseStatsData, HoldCards, ToUseCards, CurrentLevel, Roll))

struct SeedData {
    int LocationIndex = 0;
    int LastSeed = 0;
    std::vector<int> Seeds;
};
BOOST_DESCRIBE_STRUCT(SeedData, (), (LocationIndex, LastSeed, Seeds))

} // namespace Ember

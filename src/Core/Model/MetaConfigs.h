#pragma once

#include "Core/Resource/ResourceGroup.h"
#include "Core/Rewards/RewardModel.h"
#include "Engine/Base/OrderedMap.h"

#include <boost/describe.hpp>

#include <string>
#include <vector>

// What happens between battles: locations, the level track, chests, stat upgrades, quests and the tab bar.
namespace Ember {

enum class LocationDifficult { None, Easy, Medium, Hard, Nightmare };
BOOST_DESCRIBE_ENUM(LocationDifficult, None, Easy, Medium, Hard, Nightmare)

struct LocationModel {
    int Index = 0;
    std::string NameKey;
    std::string ImageKey;
    std::string LocationPrefab;
    std::string LevelConfig; // the name of a level file
    int CardsFirstShow = 0;
    LocationDifficult Difficult{};
    Ember::ResourceGroup ResourceGroup{};
};
BOOST_DESCRIBE_STRUCT(LocationModel, (),
                      (Index, NameKey, ImageKey, LocationPrefab, LevelConfig, CardsFirstShow, Difficult, ResourceGroup))

struct LocationsModel {
    std::vector<LocationModel> Locations;

    /// The first location of that index, or null.
    const LocationModel* GetModelByIndex(int index) const;
};
BOOST_DESCRIBE_STRUCT(LocationsModel, (), (Locations))

struct LocationRewardModel {
    RewardModel Reward;
    int LocationIndex = 0;
};
BOOST_DESCRIBE_STRUCT(LocationRewardModel, (), (Reward, LocationIndex))

struct LocationRewardsModel {
    std::vector<LocationRewardModel> LocationsRewards;

    const LocationRewardModel* GetModelByLocationIndex(int index) const;
};
BOOST_DESCRIBE_STRUCT(LocationRewardsModel, (), (LocationsRewards))

/// One stop of the level track.
struct LevelReward {
    enum class LevelRewardType { Gold, Chest };
    BOOST_DESCRIBE_NESTED_ENUM(LevelRewardType, Gold, Chest)

    struct Reward {
        LevelRewardType Type{};
        int Amount = 0;
    };

    int Level = 0;
    std::vector<Reward> Rewards;
};
BOOST_DESCRIBE_STRUCT(LevelReward, (), (Level, Rewards))
BOOST_DESCRIBE_STRUCT(LevelReward::Reward, (), (Type, Amount))

struct LevelRewardsConfig {
    std::vector<LevelReward> LevelRewards;
};
BOOST_DESCRIBE_STRUCT(LevelRewardsConfig, (), (LevelRewards))

/// One pool that a chest can draw from, and how many shards a draw gives.
struct MetaGachaGroupConfig {
    std::string ChestId;
    float Weight = 0;
    int MinRolls = 0;
    int MaxRolls = 0; // exclusive
    int Keys = 0;
};
BOOST_DESCRIBE_STRUCT(MetaGachaGroupConfig, (), (ChestId, Weight, MinRolls, MaxRolls, Keys))

/// A chest of the shop.
struct MetaGachaConfig {
    std::vector<MetaGachaGroupConfig> Chests;
    int LevelUnlock = 0;
    int MinRolls = 0; // pools drawn per chest
    int MaxRolls = 0; // exclusive
};
BOOST_DESCRIBE_STRUCT(MetaGachaConfig, (), (Chests, LevelUnlock, MinRolls, MaxRolls))

struct MetaGachaConfigs {
    MetaGachaConfig UnitGacha;
    MetaGachaConfig HeroGacha;
};
BOOST_DESCRIBE_STRUCT(MetaGachaConfigs, (), (UnitGacha, HeroGacha))

struct MetaChestRewardConfig {
    std::string UnitId;
    float Weight = 0;
    int LevelUnlock = 0;
};
BOOST_DESCRIBE_STRUCT(MetaChestRewardConfig, (), (UnitId, Weight, LevelUnlock))

/// A weighted pool of cards.
struct MetaChestConfig {
    std::string Id;
    std::vector<MetaChestRewardConfig> Rewards;
};
BOOST_DESCRIBE_STRUCT(MetaChestConfig, (), (Id, Rewards))

struct MetaChestConfigs {
    std::vector<MetaChestConfig> Chests;
};
BOOST_DESCRIBE_STRUCT(MetaChestConfigs, (), (Chests))

/// The cards that a new player owns. The units are also the first deck.
struct DefaultCollection {
    std::vector<std::string> Units;
    std::vector<std::string> Heroes;
};
BOOST_DESCRIBE_STRUCT(DefaultCollection, (), (Units, Heroes))

struct CollectionConfig {
    Ember::DefaultCollection DefaultCollection;
};
BOOST_DESCRIBE_STRUCT(CollectionConfig, (), (DefaultCollection))

/// What one purchase of a stat costs and gives within a rank.
struct UpgradeModel {
    int Level = 0;
    int Cost = 0;
    int AttackValue = 0;
    int HPValue = 0;
    int DefValue = 0;
    int Amount = 0; // purchases of each stat that complete the rank
    int ExtraGold = 0;
    int ExtraExp = 0;
    int LevelNameID = 0;
};
BOOST_DESCRIBE_STRUCT(UpgradeModel, (),
                      (Level, Cost, AttackValue, HPValue, DefValue, Amount, ExtraGold, ExtraExp, LevelNameID))

/// Added to the base stats on reaching a rank.
struct UpgradeRankModel {
    int AttackValue = 0;
    int HPValue = 0;
    int DefValue = 0;
};
BOOST_DESCRIBE_STRUCT(UpgradeRankModel, (), (AttackValue, HPValue, DefValue))

/// Both lists are indexed by rank.
struct UpgradesModel {
    std::vector<UpgradeModel> Upgrades;
    std::vector<UpgradeRankModel> Ranks;

    bool HasModelForLevel(int index) const { return index >= 0 && index < std::ssize(Upgrades); }
    bool HasRankForLevel(int index) const { return index >= 0 && index < std::ssize(Ranks); }
    /// These two throw when there is no such row.
    const UpgradeModel& GetUpgradeModelByIndex(int index) const;
    const UpgradeRankModel& GetRankModelByIndex(int index) const;
};
BOOST_DESCRIBE_STRUCT(UpgradesModel, (), (Upgrades, Ranks))

enum class QuestType { LevelProgress, BossDefeatRounds, HpComplete };
BOOST_DESCRIBE_ENUM(QuestType, LevelProgress, BossDefeatRounds, HpComplete)

struct QuestModel {
    QuestType Type{};
    std::string DescriptionKey;
    OrderedMap<std::string, float> Parameters;
};
BOOST_DESCRIBE_STRUCT(QuestModel, (), (Type, DescriptionKey, Parameters))

struct QuestSettingsModel {
    std::vector<int> LocationIndexes;
    std::vector<QuestModel> QuestModels;
};
BOOST_DESCRIBE_STRUCT(QuestSettingsModel, (), (LocationIndexes, QuestModels))

enum class MetaTabs { None, Shop, Upgrades, Home, Collection, Map };
BOOST_DESCRIBE_ENUM(MetaTabs, None, Shop, Upgrades, Home, Collection, Map)

struct MetaTabInfo {
    MetaTabs MetaTab{};
    std::string LocaleKey;
    std::string DescriptionKey;
    int CompletedWaveToOpen = 0;
};
BOOST_DESCRIBE_STRUCT(MetaTabInfo, (), (MetaTab, LocaleKey, DescriptionKey, CompletedWaveToOpen))

struct MetaTabsConfig {
    std::vector<MetaTabInfo> MetaTabInfos; // in the order of the tab bar
};
BOOST_DESCRIBE_STRUCT(MetaTabsConfig, (), (MetaTabInfos))

} // namespace Ember

#pragma once

#include <boost/describe.hpp>

#include <string>
#include <vector>

// The settings and the economy of a battle.
namespace Ember {

/// One option of the speed button.
struct FightSpeedMultiplier {
    int Index = 0;
    float Multiplier = 0;
    std::string Text;
};
BOOST_DESCRIBE_STRUCT(FightSpeedMultiplier, (), (Index, Multiplier, Text))

enum class MechanicType { Rage = 1, X2Speed, Elixirs, ChooseWeapon };
BOOST_DESCRIBE_ENUM(MechanicType, Rage, X2Speed, Elixirs, ChooseWeapon)

struct MechanicUnlockModel {
    MechanicType Type{};
    int LocationIndex = 0; // the first location that has the mechanic
    std::string LocaleKey;
    bool ShowUnlock = false;
};
BOOST_DESCRIBE_STRUCT(MechanicUnlockModel, (), (Type, LocationIndex, LocaleKey, ShowUnlock))

struct CoreUpgradesModel {
    int Price = 0;
    int MaxSiegeLevel = 0;
};
BOOST_DESCRIBE_STRUCT(CoreUpgradesModel, (), (Price, MaxSiegeLevel))

struct CoreModel {
    int RoundsLimit = 0;
    std::vector<FightSpeedMultiplier> FightSpeedMultipliers;
    std::vector<MechanicUnlockModel> MechanicsUnlock;
    CoreUpgradesModel Upgrades;
};
BOOST_DESCRIBE_STRUCT(CoreModel, (), (RoundsLimit, FightSpeedMultipliers, MechanicsUnlock, Upgrades))

/// The roll currency: what a battle starts with, what each later wave adds and what a roll costs.
struct GachaConfigs {
    int StartAmount = 0;
    int WaveReward = 0;
    int RollPrice = 0;
};
BOOST_DESCRIBE_STRUCT(GachaConfigs, (), (StartAmount, WaveReward, RollPrice))

/// Bonuses as fractions: 0.25 is a quarter more.
struct CoreUpgradesUnitLevelStat {
    int Level = 0;
    float HP = 0;
    float Attack = 0;
    float Defense = 0;
    float Power = 0;
};
BOOST_DESCRIBE_STRUCT(CoreUpgradesUnitLevelStat, (), (Level, HP, Attack, Defense, Power))

/// The odds of rolling a group of each merge level.
struct CoreUpgradesGachaStat {
    int Level = 0;
    float Level1Weight = 0;
    float Level2Weight = 0;
    float Level3Weight = 0;
};
BOOST_DESCRIBE_STRUCT(CoreUpgradesGachaStat, (), (Level, Level1Weight, Level2Weight, Level3Weight))

struct CoreUpgradeUnitData {
    int UpgradePrice = 0;
    std::vector<CoreUpgradesUnitLevelStat> Levels; // a battle starts at the first
};
BOOST_DESCRIBE_STRUCT(CoreUpgradeUnitData, (), (UpgradePrice, Levels))

struct CoreUpgradeGachaData {
    int UpgradePrice = 0;
    std::vector<CoreUpgradesGachaStat> Levels;
};
BOOST_DESCRIBE_STRUCT(CoreUpgradeGachaData, (), (UpgradePrice, Levels))

/// The four upgrade tracks that roll currency buys during a battle.
struct CoreUpgradesConfig {
    CoreUpgradeUnitData Melee;
    CoreUpgradeUnitData Ranged;
    CoreUpgradeUnitData Magic;
    CoreUpgradeGachaData Gacha;
};
BOOST_DESCRIBE_STRUCT(CoreUpgradesConfig, (), (Melee, Ranged, Magic, Gacha))

struct RoundRewardModel {
    enum class RewardType { Siege, UnitBuff, HeroBuff };
    BOOST_DESCRIBE_NESTED_ENUM(RewardType, Siege, UnitBuff, HeroBuff)

    RewardType Type{};
    float Probability = 0;
};
BOOST_DESCRIBE_STRUCT(RoundRewardModel, (), (Type, Probability))

struct RoundRewardsConfig {
    int MaxNumberOfRewards = 0;
    std::vector<RoundRewardModel> RoundRewards;
};
BOOST_DESCRIBE_STRUCT(RoundRewardsConfig, (), (MaxNumberOfRewards, RoundRewards))

} // namespace Ember

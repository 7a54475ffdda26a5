#pragma once

#include "Core/Model/ConfigTable.h"
#include "Core/Model/UnitKinds.h"

#include <string>
#include <vector>

// What units and heroes are, what they can do at each card level, and how merging changes them.
namespace Ember {

/// The numbers that a unit fights with. Each unit in a battle has its own copy.
struct IUnitStats {
    std::string Id; // of the row
    std::string UnitId;
    int MaxHealth = 0;
    int Health = 0;
    int Attack = 0;
    int Defense = 0;       // taken off every hit
    float AttackRange = 0; // to the edge of the target
    float AttackSpeed = 0; // the wind-up before a hit, in seconds
    float MoveSpeed = 0;
    float AOERadius = 0; // 0 hits the target alone
    float AOEAngle = 0;
    float AttackCountdown = 0; // the pause after a hit, in seconds
    float Power = 0;
};
BOOST_DESCRIBE_STRUCT(IUnitStats, (),
                      (Id, UnitId, MaxHealth, Health, Attack, Defense, AttackRange, AttackSpeed, MoveSpeed, AOERadius,
                       AOEAngle, AttackCountdown, Power))

/// A card level and what it costs to leave it.
struct IUnitMetaStats {
    int Level = 0;
    int LevelUPFragment = 0; // 0 or less marks the last level
    int LevelUPGold = 0;
};
BOOST_DESCRIBE_STRUCT(IUnitMetaStats, (), (Level, LevelUPFragment, LevelUPGold))

/// What the level rows of units and of heroes have in common.
struct CardLevelConfig : IUnitStats, IUnitMetaStats {};
BOOST_DESCRIBE_STRUCT(CardLevelConfig, (IUnitStats, IUnitMetaStats), ())

struct HeroLevelConfig : CardLevelConfig {};
BOOST_DESCRIBE_STRUCT(HeroLevelConfig, (CardLevelConfig), ())

struct UnitLevelConfig : CardLevelConfig {
    // The battle takes these four from the merge row.
    int Reward = 0;
    int Count = 0;
    int SellPrice = 0;
    Ember::CellPosition CellPosition{};
};
BOOST_DESCRIBE_STRUCT(UnitLevelConfig, (CardLevelConfig), (Reward, Count, SellPrice, CellPosition))

/// A group of one unit at one merge level. A multiplier of 0 leaves its stat alone, in-battle upgrades included.
struct UnitMergeConfig {
    std::string Id;
    std::string UnitId;
    int Level = 0;
    int Reward = 0; // gold for killing one unit of the group
    int Count = 0;
    int SellPrice = 0; // roll currency
    float AttackMod = 0;
    float DefenseMod = 0;
    float HealthMod = 0;
    float PowerMod = 0;
    Ember::CellPosition CellPosition{};
};
BOOST_DESCRIBE_STRUCT(UnitMergeConfig, (),
                      (Id, UnitId, Level, Reward, Count, SellPrice, AttackMod, DefenseMod, HealthMod, PowerMod,
                       CellPosition))

/// What the definitions of units and of heroes have in common.
struct IUnit {
    std::string Id;
    Ember::AttackType AttackType{};
    Ember::UpgradeType UpgradeType{};
    float Radius = 0;
    Ember::ProjectileType ProjectileType{};
    Ember::Rarity Rarity{};
    VFXType AttackVfx{};
    std::string PlayerPrefab;
    std::string EnemyPrefab;
    OrderedMap<int, UnitMergeConfig> MergeConfigs; // by merge level; filled by SystemModel::Link
};
BOOST_DESCRIBE_STRUCT(IUnit, (),
                      (Id, AttackType, UpgradeType, Radius, ProjectileType, Rarity, AttackVfx, PlayerPrefab,
                       EnemyPrefab))

struct UnitConfig : IUnit {
    OrderedMap<int, UnitLevelConfig> LevelConfigs; // by card level; filled by SystemModel::Link
};
BOOST_DESCRIBE_STRUCT(UnitConfig, (IUnit), ())

struct HeroConfig : IUnit {
    OrderedMap<int, HeroLevelConfig> LevelConfigs; // by card level; filled by SystemModel::Link
};
BOOST_DESCRIBE_STRUCT(HeroConfig, (IUnit), ())

struct UnitPortrait {
    std::string Id;
    std::string PortraitId; // a sprite of the portraits group
};
BOOST_DESCRIBE_STRUCT(UnitPortrait, (), (Id, PortraitId))

/// The look of the cards of one rarity.
struct UnitCardVisual {
    std::string Bg; // a sprite of the portraits group
    std::string LocaleKey;
    std::string Color; // as in HTML
};
BOOST_DESCRIBE_STRUCT(UnitCardVisual, (), (Bg, LocaleKey, Color))

struct UnitLocalizeConfig {
    std::string Id;
    std::string NameKey;
    std::string DescriptionKey;
};
BOOST_DESCRIBE_STRUCT(UnitLocalizeConfig, (), (Id, NameKey, DescriptionKey))

/// How one kind of projectile flies.
struct ProjectileConfig {
    float Speed = 0;
    float MaxHeight = 0;
    float StartHeight = 0;
    float ArcIntensity = 0;
    float Damage = 0;
    float Cooldown = 0;
    float Range = 0;
    VFXType AfterHitVfx{};
};
BOOST_DESCRIBE_STRUCT(ProjectileConfig, (),
                      (Speed, MaxHeight, StartHeight, ArcIntensity, Damage, Cooldown, Range, AfterHitVfx))

/// One ingredient of a hero.
struct ReceiptUnit {
    std::string UnitId;
    int MergeLevel = 0;

    bool operator==(const ReceiptUnit&) const = default;
};
BOOST_DESCRIBE_STRUCT(ReceiptUnit, (), (UnitId, MergeLevel))

/// The groups that are given up to summon a hero.
struct HeroReceipt {
    std::string Id;
    std::string HeroId;
    std::vector<ReceiptUnit> Units;
};
BOOST_DESCRIBE_STRUCT(HeroReceipt, (), (Id, HeroId, Units))

struct HeroReceiptsConfig {
    std::vector<HeroReceipt> Receipts;
};
BOOST_DESCRIBE_STRUCT(HeroReceiptsConfig, (), (Receipts))

using UnitsConfigs = ConfigTable<UnitConfig>;
using UnitsLevelsConfigs = ConfigTable<UnitLevelConfig>;
using UnitsMergeConfig = ConfigTable<UnitMergeConfig>; // heroes have their rows here too
using HeroesConfigs = ConfigTable<HeroConfig>;
using HeroesLevelsConfigs = ConfigTable<HeroLevelConfig>;
using UnitsPortraitsConfig = ConfigTable<UnitPortrait>;
using UnitCardVisualsConfig = ConfigTable<UnitCardVisual>; // by the name of a Rarity
using UnitsLocalizeConfig = ConfigTable<UnitLocalizeConfig>;
using ProjectilesConfigs = ConfigTable<ProjectileConfig, ProjectileType>;

} // namespace Ember

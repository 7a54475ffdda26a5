#pragma once

#include "Core/Model/ConfigTable.h"
#include "Engine/Data/JsonValue.h"

#include <boost/describe/enum.hpp>

#include <memory>
#include <string>

// The seven abilities, and the modifiers that strengthen them when groups merge.
namespace Ember {

enum class AbilityType { None, Teleport, Suicide, Whirlwind, BladeSweep, AOEBlast, PiercingArrow, Heal };
BOOST_DESCRIBE_ENUM(AbilityType, None, Teleport, Suicide, Whirlwind, BladeSweep, AOEBlast, PiercingArrow, Heal)

/// Multipliers for the parameters of one kind of ability. The id is "<unit id>_<merge level>".
struct IAbilityModifier {
    virtual ~IAbilityModifier() = default;

    std::string Id;
    AbilityType Type{};
};
BOOST_DESCRIBE_STRUCT(IAbilityModifier, (), (Id, Type))

struct AOEBlastModifier : IAbilityModifier {
    float AOERadiusMod = 0;
    float AttackMod = 0;
};
BOOST_DESCRIBE_STRUCT(AOEBlastModifier, (IAbilityModifier), (AOERadiusMod, AttackMod))

struct BladeSweepModifier : IAbilityModifier {
    float AOERadiusMod = 0;
    float AttackMod = 0;
    float AOEAngleMod = 0;
};
BOOST_DESCRIBE_STRUCT(BladeSweepModifier, (IAbilityModifier), (AOERadiusMod, AttackMod, AOEAngleMod))

struct HealModifier : IAbilityModifier {
    float HealMod = 0;
    float DistanceMod = 0;
};
BOOST_DESCRIBE_STRUCT(HealModifier, (IAbilityModifier), (HealMod, DistanceMod))

struct PiercingArrowModifier : IAbilityModifier {
    float RangeMod = 0;
    float AttackMod = 0;
    float WidthMod = 0;
};
BOOST_DESCRIBE_STRUCT(PiercingArrowModifier, (IAbilityModifier), (RangeMod, AttackMod, WidthMod))

struct SuicideModifier : IAbilityModifier {
    float AOERadiusMod = 0;
    float AttackMod = 0;
};
BOOST_DESCRIBE_STRUCT(SuicideModifier, (IAbilityModifier), (AOERadiusMod, AttackMod))

struct WhirlwindModifier : IAbilityModifier {
    float AttackMod = 0;
    float AOERadiusMod = 0;
};
BOOST_DESCRIBE_STRUCT(WhirlwindModifier, (IAbilityModifier), (AttackMod, AOERadiusMod))

/// An ability's settings and its cooldown. The configured ones never change: each unit in a battle has a clone.
struct IAbility {
    virtual ~IAbility() = default;
    virtual std::unique_ptr<IAbility> Clone() const = 0;
    /// Multiplies the parameters and rounds each up to a whole number. Ignores a modifier of another kind.
    virtual void Merge(const IAbilityModifier& modifier) = 0;

    std::string Id;
    AbilityType Type{};
    float Cooldown = 0;     // game seconds
    float CooldownTime = 0; // what is left of it
    float LastUsedTime = 0;
    bool IsActive = false;
    bool IsReady = false;
    float UpdateTime = 0;     // the pause before a refused use is tried again
    float UpdateLockTime = 0; // when the last use was refused
    std::string Icon;         // a sprite of the abilities group
    std::string NameKey;
    std::string DescriptionKey;
};
BOOST_DESCRIBE_STRUCT(IAbility, (),
                      (Id, Type, Cooldown, CooldownTime, LastUsedTime, IsActive, IsReady, UpdateTime, UpdateLockTime,
                       Icon, NameKey, DescriptionKey))

struct TeleportAbility final : IAbility {
    TeleportAbility() { IsReady = true; }
    std::unique_ptr<IAbility> Clone() const override;
    void Merge(const IAbilityModifier&) override {}

    float TeleportDelay = 0;
};
BOOST_DESCRIBE_STRUCT(TeleportAbility, (IAbility), (TeleportDelay))

struct SuicideAbility final : IAbility {
    SuicideAbility() { IsReady = true; }
    std::unique_ptr<IAbility> Clone() const override;
    void Merge(const IAbilityModifier& modifier) override;

    int Attack = 0;
    float AOERadius = 0;
    float AttackRange = 0;
};
BOOST_DESCRIBE_STRUCT(SuicideAbility, (IAbility), (Attack, AOERadius, AttackRange))

struct WhirlwindAbility final : IAbility {
    WhirlwindAbility() { IsReady = true; }
    std::unique_ptr<IAbility> Clone() const override;
    void Merge(const IAbilityModifier& modifier) override;

    float Duration = 0;
    float TickPeriod = 0;
    int Attack = 0;
    float AOERadius = 0;
};
BOOST_DESCRIBE_STRUCT(WhirlwindAbility, (IAbility), (Duration, TickPeriod, Attack, AOERadius))

struct BladeSweepAbility final : IAbility {
    std::unique_ptr<IAbility> Clone() const override;
    void Merge(const IAbilityModifier& modifier) override;

    int Attack = 0;
    float AOERadius = 0;
    int AOEAngle = 0; // degrees
};
BOOST_DESCRIBE_STRUCT(BladeSweepAbility, (IAbility), (Attack, AOERadius, AOEAngle))

struct AOEBlastAbility final : IAbility {
    std::unique_ptr<IAbility> Clone() const override;
    void Merge(const IAbilityModifier& modifier) override;

    int Attack = 0;
    float AOERadius = 0;
    int Delay = 0; // seconds
};
BOOST_DESCRIBE_STRUCT(AOEBlastAbility, (IAbility), (Attack, AOERadius, Delay))

struct PiercingArrowAbility final : IAbility {
    std::unique_ptr<IAbility> Clone() const override;
    void Merge(const IAbilityModifier& modifier) override;

    int Attack = 0;
    int Range = 0;
    int Width = 0;
    int Delay = 0; // seconds
};
BOOST_DESCRIBE_STRUCT(PiercingArrowAbility, (IAbility), (Attack, Range, Width, Delay))

struct HealAbility final : IAbility {
    std::unique_ptr<IAbility> Clone() const override;
    void Merge(const IAbilityModifier& modifier) override;

    int Heal = 0;
    int Distance = 0;
    float Duration = 0;
};
BOOST_DESCRIBE_STRUCT(HealAbility, (IAbility), (Heal, Distance, Duration))

/// Keyed by "<unit id>_<card level>".
struct UnitAbilityConfig {
    std::string UnitId;
    std::string AbilityId;
};
BOOST_DESCRIBE_STRUCT(UnitAbilityConfig, (), (UnitId, AbilityId))

using UnitsAbilitiesConfig = ConfigTable<UnitAbilityConfig>;

// In these two files an entry's "Type" chooses its class, and its "Id", not its key, names it. Entries of no known type
// are dropped.
struct AbilitiesConfig {
    OrderedMap<std::string, std::shared_ptr<const IAbility>> Configs;
};
void ReadJson(const JsonValue& json, AbilitiesConfig& config);

struct AbilitiesMergeConfig {
    OrderedMap<std::string, std::shared_ptr<const IAbilityModifier>> Configs;
};
void ReadJson(const JsonValue& json, AbilitiesMergeConfig& config);

} // namespace Ember

/*
 * Turns the two ability files into tables of shared records and gives the abilities their copying
 * and strengthening. Both files go through ReadById, which takes the function that builds a record
 * from an entry. The records in the tables are const, so a modifier can only be merged into a
 * clone. Merge then checks the modifier's class and hands each parameter with its factor to Scale.
 */
#include "Core/Model/Abilities.h"

#include "Engine/Base/Names.h"
#include "Engine/Data/Json.h"

#include <cmath>

namespace Ember {
namespace {

/// The product is formed in single precision, so 10 x 1.2 is 12 and not a hair more.
template <class Number>
void Scale(Number& parameter, float factor) {
    // Fractional parameters are rounded up too: a radius of 2.5 times 1.5 is 3.75 and becomes 4,
    // and even a factor of 1 turns 2.5 into 3. A factor absent from the file stays 0 and makes the
    // parameter 0.
    parameter = static_cast<Number>(std::ceil(static_cast<float>(parameter) * factor));
}

/// The key may be in any case, but its value is an exact name or a number.
AbilityType TypeOf(const JsonValue& entry) {
    const JsonValue* type = entry.FindAnyCase("Type");
    if (!type || !(type->IsString() || type->IsInteger()))
        return AbilityType::None;
    // Numbers are compared as text, so both 3 and "3" select Whirlwind, while "whirlwind" matches
    // nothing and gives None.
    const std::string text = type->AsText();
    for (const AbilityType kind : EnumValues<AbilityType>()) {
        if (text == EnumName(kind) || text == std::to_string(static_cast<int>(kind)))
            return kind;
    }
    return AbilityType::None;
}

std::shared_ptr<const IAbility> ReadAbility(const JsonValue& json) {
    switch (TypeOf(json)) {
    case AbilityType::Teleport:
        return ReadShared<TeleportAbility>(json);
    case AbilityType::Suicide:
        return ReadShared<SuicideAbility>(json);
    case AbilityType::Whirlwind:
        return ReadShared<WhirlwindAbility>(json);
    case AbilityType::BladeSweep:
        return ReadShared<BladeSweepAbility>(json);
    case AbilityType::AOEBlast:
        return ReadShared<AOEBlastAbility>(json);
    case AbilityType::PiercingArrow:
        return ReadShared<PiercingArrowAbility>(json);
    case AbilityType::Heal:
        return ReadShared<HealAbility>(json);
    default:
        return nullptr;
    }
}

// Teleport has no modifier class, so an entry of that type gives null here and is dropped,
// although ReadAbility accepts it.
std::shared_ptr<const IAbilityModifier> ReadModifier(const JsonValue& json) {
    switch (TypeOf(json)) {
    case AbilityType::Suicide:
        return ReadShared<SuicideModifier>(json);
    case AbilityType::Whirlwind:
        return ReadShared<WhirlwindModifier>(json);
    case AbilityType::BladeSweep:
        return ReadShared<BladeSweepModifier>(json);
    case AbilityType::AOEBlast:
        return ReadShared<AOEBlastModifier>(json);
    case AbilityType::PiercingArrow:
        return ReadShared<PiercingArrowModifier>(json);
    case AbilityType::Heal:
        return ReadShared<HealModifier>(json);
    default:
        return nullptr;
    }
}

template <class Table, class Reader>
void ReadById(const JsonValue& file, Table& table, Reader read) {
    const JsonValue* entries = file.FindAnyCase("Configs");
    if (!entries)
        return;
    ForEachEntry(*entries, [&](const std::string&, const JsonValue& entry) {
        // A null record is skipped before the Id is checked, so an entry of unknown type may lack
        // an Id or repeat one without failing the file.
        const auto record = read(entry);
        if (!record)
            return;
        if (record->Id.empty())
            throw JsonError("has no Id");
        // The table is keyed by the record's own Id, so two entries with different keys in the
        // file can still collide here.
        if (!table.TryAdd(record->Id, record))
            throw JsonError("repeats the Id \"" + record->Id + "\"");
    });
}

} // namespace

// The copy takes over every field, the cooldown state included, and shares nothing that later
// changes to the clone could alter in the original.
std::unique_ptr<IAbility> TeleportAbility::Clone() const {
    return std::make_unique<TeleportAbility>(*this);
}

std::unique_ptr<IAbility> SuicideAbility::Clone() const {
    return std::make_unique<SuicideAbility>(*this);
}

void SuicideAbility::Merge(const IAbilityModifier& modifier) {
    // The pointer cast gives null for a modifier of another class, which leaves the ability as it
    // was. Merges build on each other's rounded results: an Attack of 10 merged twice with 1.5
    // goes to 15, then from 22.5 to 23.
    if (const auto* factors = dynamic_cast<const SuicideModifier*>(&modifier)) {
        Scale(AOERadius, factors->AOERadiusMod);
        Scale(Attack, factors->AttackMod);
    }
}

std::unique_ptr<IAbility> WhirlwindAbility::Clone() const {
    return std::make_unique<WhirlwindAbility>(*this);
}

void WhirlwindAbility::Merge(const IAbilityModifier& modifier) {
    if (const auto* factors = dynamic_cast<const WhirlwindModifier*>(&modifier)) {
        Scale(Attack, factors->AttackMod);
        Scale(AOERadius, factors->AOERadiusMod);
    }
}

std::unique_ptr<IAbility> BladeSweepAbility::Clone() const {
    return std::make_unique<BladeSweepAbility>(*this);
}

void BladeSweepAbility::Merge(const IAbilityModifier& modifier) {
    if (const auto* factors = dynamic_cast<const BladeSweepModifier*>(&modifier)) {
        Scale(Attack, factors->AttackMod);
        Scale(AOERadius, factors->AOERadiusMod);
        // The angle is an int, but it is multiplied as a float before rounding: 90 times 1.25 is
        // 112.5 and becomes 113.
        Scale(AOEAngle, factors->AOEAngleMod);
    }
}

std::unique_ptr<IAbility> AOEBlastAbility::Clone() const {
    return std::make_unique<AOEBlastAbility>(*this);
}

void AOEBlastAbility::Merge(const IAbilityModifier& modifier) {
    if (const auto* factors = dynamic_cast<const AOEBlastModifier*>(&modifier)) {
        Scale(AOERadius, factors->AOERadiusMod);
        Scale(Attack, factors->AttackMod);
    }
}

std::unique_ptr<IAbility> PiercingArrowAbility::Clone() const {
    return std::make_unique<PiercingArrowAbility>(*this);
}

void PiercingArrowAbility::Merge(const IAbilityModifier& modifier) {
    if (const auto* factors = dynamic_cast<const PiercingArrowModifier*>(&modifier)) {
        Scale(Attack, factors->AttackMod);
        Scale(Range, factors->RangeMod);
        Scale(Width, factors->WidthMod);
    }
}

std::unique_ptr<IAbility> HealAbility::Clone() const {
    return std::make_unique<HealAbility>(*this);
}

void HealAbility::Merge(const IAbilityModifier& modifier) {
    if (const auto* factors = dynamic_cast<const HealModifier*>(&modifier)) {
        Scale(Heal, factors->HealMod);
        Scale(Distance, factors->DistanceMod);
    }
}

// Entries are added to what the config already holds, so reading a second file into it throws on
// an Id that the first one had.
void ReadJson(const JsonValue& json, AbilitiesConfig& config) {
    ReadById(json, config.Configs, ReadAbility);
}

void ReadJson(const JsonValue& json, AbilitiesMergeConfig& config) {
    ReadById(json, config.Configs, ReadModifier);
}

} // namespace Ember

/*
 * Works out one stat from its base value and one bonus. CalcStat first applies the bonus if it is
 * meant for that stat, in the way its name's list prescribes, then holds the result within the
 * stat's limits.
 */
#include "Game/Unused/RunMode/CharacterStats.h"

#include "Core/Extensions/MathfExtensions.h"
#include "Core/Model/SystemModel.h"
#include "Game/Scene/BaseCoreSceneBehaviour.h"

#include <algorithm>
#include <array>

namespace Ember {
namespace {

constexpr auto Added = std::to_array<std::string_view>(
    {"CritChance", "Evasion", "CounterAttack", "ComboAttack", "AttackCount", "CurrentRage", "RageDamage", "StunDamage",
     "Revive", "ReviveMaxHp", "ReviveMaxCount", "ReviveCount", "CurseDamageMultiplier", "BaseAttackSpeed"});
constexpr auto Scaled =
    std::to_array<std::string_view>({"Damage", "Protection", "CritDamage", "SpellDamage", "CounterAttackDamage",
                                     "ComboAttackDamage", "RageChargeAttack"});

// Names must match exactly; one in neither list keeps its value, MaxShield apart.
float WithBonus(std::string_view stat, float bonus, float value) {
    if (std::ranges::count(Added, stat) > 0)
        return value + bonus;
    if (std::ranges::count(Scaled, stat) > 0)
        return value + MathfExtensions::RoundMinOne(bonus * value);
    return stat == "MaxShield" ? 0.0f : value;
}

} // namespace

float CharacterStatsController::CalcStat(std::string_view stat, std::string_view bonusStat, float bonus,
                                         float baseValue) {
    // The limits below apply even without a matching bonus: a Damage of 0.5 still becomes 1.
    const float value = stat == bonusStat ? WithBonus(stat, bonus, baseValue) : baseValue;
    if (stat == "Damage")
        return std::max(value, 1.0f);
    if (stat == "Protection")
        return std::max(value, 0.0f);
    if (stat == "MaxShield")
        return value < 1.0f ? 0.0f : value;
    // A CurrentRage of 0.8 with a bonus of 0.3 stops at 1, not 1.1.
    return stat == "CurrentRage" ? std::min(value, 1.0f) : value;
}

// Holds the scene's card configuration by reference, so that model must outlive this object.
CharacterAbilitiesController::CharacterAbilitiesController(const Unit& /*character*/,
                                                           const BaseCoreSceneBehaviour& scene)
    : _cardsModel(scene.GetSystemModel().CardsModel) {}

} // namespace Ember

#pragma once

#include <string>
#include <string_view>

namespace Ember {

enum class StatFormula { Multiply, Plus };

/// A change to one stat. Stats go by name here, as they do on the cards.
struct StatModifier {
    int Id = 0;
    std::string StatName;
    StatFormula Formula = StatFormula::Multiply;
    float Value = 0.0f;
};

/// What a card's bonus makes of a character's stat.
struct CharacterStatsController {
    /// Chances and counts take the bonus as it is, strengths as a share of themselves. A bonus to another stat only
    /// brings the value within its limits.
    static float CalcStat(std::string_view stat, std::string_view bonusStat, float bonus, float baseValue);
};

} // namespace Ember

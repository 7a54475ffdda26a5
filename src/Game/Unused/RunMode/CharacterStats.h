#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Ember {

class BaseCoreSceneBehaviour;
class Unit;
struct CardModel;
struct CardsModel;

enum class StatFormula { Multiply, Plus };

/// A change to one stat. Stats go by name here, as they do on the cards.
struct StatModifier {
    int Id = 0;
    std::string StatName;
    StatFormula Formula = StatFormula::Multiply;
    float Value = 0.0f;
};

/// What a card's bonus makes of a character's stat. The older mode kept no modifiers on the character itself, so
/// applying, setting or removing one changes nothing.
struct CharacterStatsController {
    /// Chances and counts take the bonus as it is, strengths as a share of themselves. A bonus to another stat only
    /// brings the value within its limits.
    static float CalcStat(std::string_view stat, std::string_view bonusStat, float bonus, float baseValue);

    float ApplyStat(const StatModifier&) const { return 0.0f; }
    void SetStat(const StatModifier&) const {}
    int AddStartModifier(const StatModifier&) const { return 0; }
    void RemoveStartModifier(int /*id*/) const {}
};

/// A character's skill cards in a fight in turns, from the scene's configuration. None is ever dealt, so there is
/// nothing to take away.
class CharacterAbilitiesController {
public:
    CharacterAbilitiesController(const Unit& character, const BaseCoreSceneBehaviour& scene);

    const CardsModel& Cards() const { return _cardsModel; }
    const std::vector<const CardModel*>& SkillsCards() const { return _skillsCards; }
    void RemoveAbility(const std::string& /*abilityId*/) {}
    void Clear() {}

private:
    const CardsModel& _cardsModel;
    std::vector<const CardModel*> _skillsCards;
};

/// A character's voice in a fight in turns, which the older mode left silent.
struct CharacterSoundController {
    void PlayAttackSound() const {}
    void PlayHitSound() const {}
    void PlayDeathSound() const {}
};

} // namespace Ember

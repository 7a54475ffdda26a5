#pragma once

#include "Game/Gameplay/StateMachine/UnitAttackMachine.h"

#include <functional>

namespace Ember {

/// Carries out one kind of ability. The unit passed in has an ability of that kind.
class IAbilityService {
public:
    virtual ~IAbilityService() = default;

    virtual bool CanUse(const Unit& unit) const = 0;
    virtual void Use(Unit& unit) = 0;
};

/// Every ability runs through the same states: it gets ready, acts, and gives the unit back to its regular attack.
enum class AbilityState { None, Ready, Acting, Finished };

/// Runs an ability as a machine in place of the unit's regular attack. The unit owns that machine, so a caster's death
/// ends its ability.
class BaseAbilityService : public IAbilityService {
public:
    explicit BaseAbilityService(const CombatServices& services) : _services(services) {}

protected:
    using Machine = TimePeriodAttackMachine<AbilityState>;

    /// What one use does, and for how long in game time. With no time at all it is over within Cast.
    struct Script {
        UnitAnimationType Animation = UnitAnimationType::Skill;
        float Delay = 0.0f; // before the act
        std::function<void(Machine&)> Act;
        float Duration = 0.0f; // after it
    };

    void Cast(Unit& unit, Script script);
    /// Frees the unit, has it look for a target afresh and starts the cooldown.
    virtual void Finish(Unit& unit);

    CombatServices _services;
};

} // namespace Ember

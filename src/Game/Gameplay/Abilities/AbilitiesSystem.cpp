/*
 * Drives the units' abilities during battle. An update either counts the cooldown down or asks the
 * service for the ability's type whether it can be used, and if so starts it. The services mark an
 * ability active while it runs, and a unit with an active ability is passed over here.
 */
#include "Game/Gameplay/Abilities/AbilitiesSystem.h"

#include "Game/Gameplay/Abilities/StrikeAbilities.h"
#include "Game/Gameplay/Abilities/SupportAbilities.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/Unit.h"

#include <stdexcept>

namespace Ember {

AbilitiesSystem::AbilitiesSystem(const CombatServices& services, NavigationSystem& navigation)
    : BaseUnitSystem(services.Level), _log(services.Logger) {
    // An ability type without an entry in this map makes ServiceFor throw when the ability is
    // first tried.
    _abilityServices[AbilityType::Teleport] = std::make_unique<TeleportService>(services, navigation);
    _abilityServices[AbilityType::Suicide] = std::make_unique<SuicideService>(services);
    _abilityServices[AbilityType::Whirlwind] = std::make_unique<WhirlwindService>(services);
    _abilityServices[AbilityType::BladeSweep] = std::make_unique<BladeSweepService>(services);
    _abilityServices[AbilityType::AOEBlast] = std::make_unique<AOEBlastService>(services);
    _abilityServices[AbilityType::PiercingArrow] = std::make_unique<PiercingArrowService>(services);
    _abilityServices[AbilityType::Heal] = std::make_unique<HealAbilityService>(services);
}

void AbilitiesSystem::Start() {
    BaseUnitSystem::Start();
    RegisterAllUnits();
}

// The unit must have an ability, here and in Use; OnUnitUpdate checks that first.
bool AbilitiesSystem::CanUse(const Unit& unit) const {
    return ServiceFor(*unit.Ability).CanUse(unit);
}

void AbilitiesSystem::Use(Unit& unit) {
    ServiceFor(*unit.Ability).Use(unit);
    // A blade sweep has neither delay nor duration and is over within Use, so its finish is logged
    // before this line.
    _log.Log("{} use {}", unit.Id, unit.Ability->Id);
}

void AbilitiesSystem::OnUnitUpdate(Unit& unit) {
    if (!unit.Ability || unit.Ability->IsActive || !_level.LevelState.IsIn(BattleState::Battle))
        return;

    IAbility& ability = *unit.Ability;
    if (!ability.IsReady) {
        // Becoming ready takes up the whole update: with 0.05 left and a step of 0.1, the ability
        // is ready now but first tried on the next update.
        ability.CooldownTime -= _level.TimeConfig.GetTimeDelta();
        ability.IsReady = ability.CooldownTime <= 0.0f;
        return;
    }

    const float now = _level.TimeConfig.CurrentTime();
    // After a refusal at 10.0 with an UpdateTime of 0.5, a unit with a living target is not asked
    // again until 10.5. One without is asked on every update.
    if (unit.HasLivingTarget() && now - ability.UpdateLockTime < ability.UpdateTime)
        return;
    if (CanUse(unit))
        Use(unit);
    else
        ability.UpdateLockTime = now;
}

IAbilityService& AbilitiesSystem::ServiceFor(const IAbility& ability) const {
    const auto found = _abilityServices.find(ability.Type);
    if (found == _abilityServices.end())
        throw std::out_of_range("No service for the ability " + ability.Id);
    return *found->second;
}

} // namespace Ember

#pragma once

#include "Core/Model/Abilities.h"
#include "Core/Utils/Logger.h"
#include "Game/Gameplay/Abilities/AbilityService.h"
#include "Game/Gameplay/Systems/BaseUnitSystem.h"

#include <map>
#include <memory>

namespace Ember {

class NavigationSystem;

/// Counts each unit's cooldown down, and hands a ready ability to the service of its kind.
class AbilitiesSystem : public BaseUnitSystem {
public:
    AbilitiesSystem(const CombatServices& services, NavigationSystem& navigation);

    void Start() override;

    bool CanUse(const Unit& unit) const;
    void Use(Unit& unit);

private:
    void OnUnitUpdate(Unit& unit) override;
    IAbilityService& ServiceFor(const IAbility& ability) const;

    std::map<AbilityType, std::unique_ptr<IAbilityService>> _abilityServices;
    TypedLogger<AbilitiesSystem> _log;
};

} // namespace Ember

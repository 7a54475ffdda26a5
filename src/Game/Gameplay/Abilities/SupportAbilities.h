#pragma once

#include "Engine/Base/Math.h"
#include "Game/Gameplay/Abilities/AbilityService.h"

namespace Ember {

class NavigationSystem;

/// Stands still for a moment, then appears beside an enemy at the far end of a row.
class TeleportService final : public BaseAbilityService {
public:
    struct Landing {
        Vec3 Position;
        Vec3 LookAt;
    };

    TeleportService(const CombatServices& services, NavigationSystem& navigation)
        : BaseAbilityService(services), _navigation(navigation) {}

    bool CanUse(const Unit& unit) const override;
    void Use(Unit& unit) override;

    /// A row is the enemies at one x, other assassins left out. The choice is the assassin's own row, or else the
    /// second nearest, and in it the enemy with the greatest z. With no such row it stays where it is.
    static Landing FindTeleportPosition(const Unit& assassin, const std::vector<Unit*>& enemies);

private:
    NavigationSystem& _navigation;
};

/// Stops to heal the nearest wounded ally. With nobody to heal, the use is spent all the same.
class HealAbilityService final : public BaseAbilityService {
public:
    using BaseAbilityService::BaseAbilityService;

    bool CanUse(const Unit& unit) const override;
    void Use(Unit& unit) override;

private:
    Unit* FindAllyWithLowHp(const Unit& healer, float searchRadius) const;
};

} // namespace Ember

#pragma once

#include "Game/Gameplay/Abilities/AbilityService.h"

namespace Ember {

/// Blows up beside its target, wounding every enemy around and killing itself.
class SuicideService final : public BaseAbilityService {
public:
    using BaseAbilityService::BaseAbilityService;

    bool CanUse(const Unit& unit) const override;
    void Use(Unit& unit) override;

private:
    // There is no second use, even for a caster who somehow survives.
    void Finish(Unit&) override {}
};

/// The abilities that strike an area and then go back to the fight. Unless one says otherwise, it needs a target.
class StrikeAbilityService : public BaseAbilityService {
public:
    using BaseAbilityService::BaseAbilityService;

    bool CanUse(const Unit& unit) const override;

private:
    void Finish(Unit& unit) override;
};

/// Spins for a while, striking all around at intervals, whether or not anyone is near.
class WhirlwindService final : public StrikeAbilityService {
public:
    using StrikeAbilityService::StrikeAbilityService;

    bool CanUse(const Unit& unit) const override;
    void Use(Unit& unit) override;
};

/// Strikes a cone ahead, at once.
class BladeSweepService final : public StrikeAbilityService {
public:
    using StrikeAbilityService::StrikeAbilityService;

    void Use(Unit& unit) override;
};

/// After a delay, strikes a circle around the target, however far away that is.
class AOEBlastService final : public StrikeAbilityService {
public:
    using StrikeAbilityService::StrikeAbilityService;

    void Use(Unit& unit) override;
};

/// After a delay, strikes a strip that runs through the caster along its facing.
class PiercingArrowService final : public StrikeAbilityService {
public:
    using StrikeAbilityService::StrikeAbilityService;

    void Use(Unit& unit) override;
};

} // namespace Ember

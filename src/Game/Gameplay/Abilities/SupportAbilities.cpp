/*
 * Carries out the abilities that move the caster or heal an ally. The teleport waits first and
 * then picks its landing from the enemies as they stand at that moment; the heal picks its ally
 * first, turns to it and then casts. Both hold the unit still through CanMove until Finish frees
 * it.
 */
#include "Game/Gameplay/Abilities/SupportAbilities.h"

#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/Unit.h"
#include "Game/Gameplay/Presenters.h"
#include "Game/Gameplay/Services/StatRules.h"
#include "Game/Gameplay/Systems/NavigationSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Ember {
namespace {

constexpr float RowTolerance = 0.1f;
constexpr float BehindOffset = 1.0f;

// Rounds x to a multiple of RowTolerance, so 2.28 and 2.34 both give row 2.3. Units of one row get
// the very same float, which is what lets rows be compared with ==.
float RowOf(const Unit& unit) {
    return std::nearbyint(unit.Position.x / RowTolerance) * RowTolerance;
}

bool IsPrey(const Unit& unit) {
    return unit.Stats.UnitId != "assassin";
}

// Null if no enemy passes; among equals in z the first one is kept.
template <class Test>
const Unit* FarthestPrey(const std::vector<Unit*>& enemies, Test isInRow) {
    const Unit* farthest = nullptr;
    for (const Unit* enemy : enemies) {
        if (isInRow(*enemy) && IsPrey(*enemy) && (!farthest || enemy->Position.z > farthest->Position.z))
            farthest = enemy;
    }
    return farthest;
}

// An empty `except` leaves out no row, since a number never equals an empty optional.
std::optional<float> NearestRow(const std::vector<Unit*>& enemies, float x, std::optional<float> except) {
    std::optional<float> nearest;
    for (const Unit* enemy : enemies) {
        const float row = RowOf(*enemy);
        if (row != except && (!nearest || std::abs(row - x) < std::abs(*nearest - x)) && IsPrey(*enemy))
            nearest = row;
    }
    return nearest;
}

} // namespace

bool TeleportService::CanUse(const Unit& unit) const {
    return !_services.Level.UnitsOf(Opponent(unit.Team)).empty();
}

void TeleportService::Use(Unit& unit) {
    const auto jump = [this, &unit](Machine&) {
        const Landing landing = FindTeleportPosition(unit, _services.Level.UnitsOf(Opponent(unit.Team)));
        _navigation.MoveTo(unit, landing.Position, landing.LookAt);
    };
    unit.CanMove = false;
    Cast(unit, {.Delay = unit.AbilityAs<TeleportAbility>().TeleportDelay, .Act = jump});
}

TeleportService::Landing TeleportService::FindTeleportPosition(const Unit& assassin,
                                                               const std::vector<Unit*>& enemies) {
    const float x = assassin.Position.x;
    const Unit* prey =
        FarthestPrey(enemies, [&](const Unit& enemy) { return std::abs(enemy.Position.x - x) < RowTolerance; });
    if (!prey) {
        // With x at 0 and prey in rows 1, 2 and 3, the inner call gives 1 and the outer one 2.
        // With prey in a single row `second` is empty, no row equals it, and the assassin stays
        // put.
        const std::optional<float> second = NearestRow(enemies, x, NearestRow(enemies, x, std::nullopt));
        prey = FarthestPrey(enemies, [&](const Unit& enemy) { return RowOf(enemy) == second; });
    }
    if (!prey)
        return {assassin.Position, assassin.Position};
    // Prey at (2, 0, 7) gives a landing at (2, 0, 8), looking back towards x 2 and z 7.
    return {prey->Position + Vec3(0.0f, 0.0f, BehindOffset), {prey->Position.x, assassin.Position.y, prey->Position.z}};
}

// The team's list can hold the healer itself, so this does not promise a wounded ally; Use handles
// finding none.
bool HealAbilityService::CanUse(const Unit& unit) const {
    return !_services.Level.UnitsOf(unit.Team).empty();
}

void HealAbilityService::Use(Unit& unit) {
    const auto& ability = unit.AbilityAs<HealAbility>();
    Unit* ally = FindAllyWithLowHp(unit, static_cast<float>(ability.Distance));
    if (!ally) {
        // Called without a Cast, to start the cooldown, so that the search is not repeated on the
        // next update.
        Finish(unit);
        return;
    }

    // The ally is held by plain pointer and the cast has no delay. With one, the ally could be
    // gone by the time of the heal. Duration only holds the healer afterwards.
    const auto heal = [this, ally, &ability](Machine&) {
        _services.Level.VFXManager.AddVFX(
            {.Type = VFXType::HealOnce, .Position = ally->Position, .HideDuration = EffectDuration});
        HealService(_services.Logger).Heal(*ally, ability.Heal);
    };
    unit.CanMove = false;
    RotateService::InstaRotateTo(unit, ally->Position);
    _services.Stage.PlaceUnit(unit);
    Cast(unit, {.Act = heal, .Duration = ability.Duration});
}

// Chooses by distance, not by missing health: with a radius of 4 and wounded allies 3 and 5 away,
// it gives the one at 3. Null if no wounded ally is within the radius.
Unit* HealAbilityService::FindAllyWithLowHp(const Unit& healer, float searchRadius) const {
    Unit* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (Unit* ally : _services.Level.UnitsOf(healer.Team)) {
        if (ally == &healer || ally->Stats.Health >= ally->Stats.MaxHealth)
            continue;
        if (const float distance = glm::distance(ally->Position, healer.Position);
            distance <= searchRadius && distance < least) {
            least = distance;
            nearest = ally;
        }
    }
    return nearest;
}

} // namespace Ember

/*
 * Gives each updated unit a target while a battle runs, and keeps for every target the list of
 * units that attack it. FindTarget makes the choice, and SetTarget stores it, moves the unit
 * between the lists and tells the unit. The lists feed the next choice: they name the aggressors
 * to answer and count towards the limit of attackers.
 */
#include "Game/Gameplay/Systems/TargetingSystem.h"

#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/Unit.h"

#include <algorithm>
#include <limits>

namespace Ember {
namespace {

// The first of the nearest. Only a candidate who is nearer than all before is put to the test.
template <class Test>
Unit* Nearest(const Unit& unit, const std::vector<Unit*>& candidates, Test qualifies) {
    Unit* nearest = nullptr;
    float least = std::numeric_limits<float>::max();
    for (Unit* candidate : candidates) {
        // Squared lengths sort like lengths, so no root is needed: offsets (3, 0, 4) and (0, 0, 6)
        // compare as 25 and 36.
        const Vec3 offset = candidate->Position - unit.Position;
        if (const float squared = glm::dot(offset, offset); squared < least && qualifies(*candidate)) {
            least = squared;
            nearest = candidate;
        }
    }
    return nearest;
}

} // namespace

void TargetingSystem::Start() {
    BaseUnitSystem::Start();
    RegisterAllUnits();
    _subscriptions += _level.EventsManager.BattleStarted.Subscribe([this] { GameStarted(); });
    _subscriptions += OnDeath.Subscribe([this](Unit& unit) { OnKilled(unit); });
    _subscriptions += _level.LevelState.CurrentBattleState.Subscribe([this](BattleState phase) {
        // Only the choosing stops here; targets and attacker lists stay as they are.
        if (phase == BattleState::RoundReward)
            _battleStarted = false;
    });
}

Unit* TargetingSystem::FindTarget(Unit& unit) {
    const float now = _level.TimeConfig.CurrentTime();
    // Locked at 10 for 2, a living target is kept at 11.5 and questioned again at 12. A unit that
    // may not search keeps what it has, even a dead target or none.
    if (!unit.CanFindTarget || (unit.HasLivingTarget() && now - unit.TargetLockTime < unit.TargetLockDuration))
        return unit.Target;

    Unit* target = FindAggressor(unit);
    if (!target)
        target = unit.HasLivingTarget() ? unit.Target : FindNearestEnemy(unit);
    // The lock is renewed even when the same target wins again, so the next search is a full
    // duration away.
    if (target)
        unit.TargetLockTime = now;
    return target;
}

void TargetingSystem::SetTarget(Unit& unit, Unit* target) {
    if (target == unit.Target)
        return;
    // Finds nothing for a null old target, as lists are made for real targets only.
    if (const auto old = _targetAttackers.find(unit.Target); old != _targetAttackers.end())
        std::erase(old->second, &unit);
    unit.Target = target;
    if (!target)
        return;

    // An ability clears its caster's target behind our back, so the unit may be listed already.
    std::vector<Unit*>& attackers = _targetAttackers[target];
    if (std::ranges::find(attackers, &unit) == attackers.end())
        attackers.push_back(&unit);
    _log.Log("Unit: {} target changed to {}", unit.Id, target->Id);
    unit.ChangeAttackState(AttackState::HasTarget);
    // Raised last, so that listeners find the lists, the target and the state already changed.
    unit.TargetChanged.Raise(unit, *target);
}

void TargetingSystem::OnUnitUpdate(Unit& unit) {
    if (_battleStarted)
        SetTarget(unit, FindTarget(unit));
}

void TargetingSystem::ForgetWave() {
    _battleStarted = false;
    _targetAttackers.clear();
}

void TargetingSystem::GameStarted() {
    _battleStarted = true;
    for (const UnitPtr& unit : Units())
        unit->ChangeAttackState(AttackState::SearchTarget);
}

// The unit goes both as a target and as an attacker; left in a list, it could still be picked as
// an aggressor.
void TargetingSystem::OnKilled(Unit& unit) {
    _targetAttackers.erase(&unit);
    for (auto& [target, attackers] : _targetAttackers)
        std::erase(attackers, &unit);
}

const std::vector<Unit*>& TargetingSystem::AttackersOf(const Unit& unit) const {
    static const std::vector<Unit*> Nobody;
    const auto found = _targetAttackers.find(&unit);
    return found == _targetAttackers.end() ? Nobody : found->second;
}

// A melee unit answers the first melee attacker to have arrived, however far away; failing that,
// and for other units, the nearest one that is attacking.
Unit* TargetingSystem::FindAggressor(const Unit& unit) const {
    const std::vector<Unit*>& attackers = AttackersOf(unit);
    if (unit.AttackType == AttackType::Melee) {
        for (Unit* attacker : attackers) {
            if (attacker->IsAttacking && attacker->AttackType == AttackType::Melee)
                return attacker;
        }
    }
    return Nearest(unit, attackers, [](const Unit& attacker) { return attacker.IsAttacking; });
}

Unit* TargetingSystem::FindNearestEnemy(const Unit& unit) const {
    // No target can be full while the whole team is smaller than the limit.
    const bool roomForAll = _level.UnitsOf(unit.Team).size() < MaxAttackersPerTarget;
    return Nearest(unit, _level.UnitsOf(Opponent(unit.Team)),
                   [&](const Unit& enemy) { return roomForAll || AttackersOf(enemy).size() < MaxAttackersPerTarget; });
}

} // namespace Ember

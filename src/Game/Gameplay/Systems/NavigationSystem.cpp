/*
 * Moves units with a living target through a crowd simulation and starts their attack once within
 * reach. When a battle starts, each living unit gets an agent and a watch on its target; a new
 * target registers the unit for the visits. In a frame the crowd steps first, with velocities
 * chosen earlier, then each visit chooses the next velocity and carries the agent's place over to
 * the unit.
 */
#include "Game/Gameplay/Systems/NavigationSystem.h"

#include "Engine/Base/Random.h"
#include "Game/Gameplay/Level/LevelData.h"
#include "Game/Gameplay/Model/Unit.h"

namespace Ember {
namespace {

constexpr float StepAtNormalSpeed = 1.0f / 60.0f;
constexpr float AgentRadiusShare = 0.9f;
// A unit at its target leans towards it, and one on its way wobbles, by this much: enough to break a perfect stand-off.
constexpr float Nudge = 0.001f;
// Squared, so it stands for a distance of about 0.71.
constexpr float NearSquaredDistance = 0.5f;

Vec2 Ground(Vec3 position) {
    return {position.x, position.z};
}

} // namespace

NavigationSystem::NavigationSystem(LevelData& level, IBattleStage& stage, Random& random)
    : BaseUnitSystem(level), _moves(level.TimeConfig, stage), _random(random) {}

void NavigationSystem::Start() {
    BaseUnitSystem::Start();
    _subscriptions += _level.EventsManager.BattleStarted.Subscribe([this] {
        for (const UnitPtr& unit : _level.Units) {
            if (!unit->Died && !_targetWatches.contains(unit.get()))
                AddAgent(*unit);
        }
    });
    _subscriptions += OnDeath.Subscribe([this](Unit& unit) {
        if (_targetWatches.erase(&unit) > 0)
            _agentsToRemove.push_back(unit.AgentId);
    });
}

void NavigationSystem::MoveTo(Unit& unit, Vec3 position, Vec3 lookAt) {
    // The agent moves too, or the next visit would pull the unit back to the old place.
    _crowd.SetPosition(unit.AgentId, Ground(position));
    _moves.MoveTo(unit, position, lookAt);
}

void NavigationSystem::InternalUpdate() {
    // At a time multiplier of 2 the crowd advances by 1/30 instead of 1/60.
    if (!Units().empty())
        _crowd.Step(StepAtNormalSpeed * _level.TimeConfig.TimeMultiplier());
}

void NavigationSystem::OnUnitUpdate(Unit& unit) {
    if (!unit.CanMove || !unit.HasLivingTarget()) {
        // The agent stays in the crowd, so it must be told to stand still.
        _crowd.SetPreferredVelocity(unit.AgentId, Vec2(0.0f));
        unit.TargetReached = false;
        Unregister(unit);
        return;
    }

    _crowd.SetPreferredVelocity(unit.AgentId, PreferredVelocity(unit));
    const Vec2 ground = _crowd.Position(unit.AgentId);
    const bool withinReach = _moves.MoveTo(unit, {ground.x, unit.Position.y, ground.y}, *unit.Target);
    // The flag lets only the first visit within reach start the attack; a halt or a new target
    // clears it.
    if (withinReach && !unit.TargetReached) {
        unit.TargetReached = true;
        if (unit.CanAttack)
            unit.ChangeAttackState(AttackState::PreAttack);
    }
}

void NavigationSystem::AfterUpdate() {
    for (const int agent : _agentsToRemove)
        _crowd.Remove(agent);
    _agentsToRemove.clear();
}

void NavigationSystem::ForgetWave() {
    _targetWatches.clear();
    // These ids belong to agents that Clear drops, so they must not outlive it.
    _agentsToRemove.clear();
    _crowd.Clear();
}

void NavigationSystem::AddAgent(Unit& unit) {
    unit.AgentId =
        _crowd.Add(Ground(unit.Position), {.Radius = AgentRadiusShare * unit.Radius, .MaxSpeed = unit.Stats.MoveSpeed});
    _targetWatches.emplace(&unit, unit.TargetChanged.Subscribe([this](Unit& walker, Unit&) {
        walker.TargetReached = false;
        Register(walker);
    }));
}

Vec2 NavigationSystem::PreferredVelocity(const Unit& unit) {
    const Vec2 toTarget = Ground(unit.Target->Position - unit.Position);
    // This also covers a target on the same spot, where normalize would divide by zero.
    if (unit.TargetReached || glm::dot(toTarget, toTarget) <= NearSquaredDistance)
        return Nudge * toTarget;
    return glm::normalize(toTarget) * unit.Stats.MoveSpeed + Nudge * _random.InsideUnitCircle();
}

} // namespace Ember

#pragma once

#include "Engine/Avoidance/Crowd.h"
#include "Game/Gameplay/Services/MoveService.h"
#include "Game/Gameplay/Systems/BaseUnitSystem.h"

#include <unordered_map>
#include <vector>

namespace Ember {

class Random;

/// Walks units to their targets, around each other, and starts the attack on arrival. Every living unit of a wave is an
/// agent of the crowd; registered here are those with somewhere to go.
class NavigationSystem : public BaseUnitSystem {
public:
    NavigationSystem(LevelData& level, IBattleStage& stage, Random& random);

    void Start() override;

    /// Puts the unit there at once, looking at the point.
    void MoveTo(Unit& unit, Vec3 position, Vec3 lookAt);
    std::size_t AgentCount() const { return _crowd.Size(); }

private:
    void InternalUpdate() override;
    void OnUnitUpdate(Unit& unit) override;
    void AfterUpdate() override;
    void ForgetWave() override;

    void AddAgent(Unit& unit);
    Vec2 PreferredVelocity(const Unit& unit);

    MoveService _moves;
    Random& _random;
    Crowd _crowd;
    std::unordered_map<const Unit*, Subscription> _targetWatches; // one per living unit with an agent
    std::vector<int> _agentsToRemove;
};

} // namespace Ember
